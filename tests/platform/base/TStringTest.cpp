/*
 * Checks the string class down to the bytes of its memory block, since the host reads the same
 * layout. Copies share one counted block until one of them is written to, and the tests follow the
 * count, the block size and the text through sharing, growth and writes. The rest covers
 * comparing, searching, code page conversion and the escaping of control characters.
 */
#include "support/LogCapture.h"
#include "support/Values.h"

#include <velquin/base/Strings.h>

#include <gmock/gmock.h>

#include <tuple>

using Util::CaseSensitivity;
using Util::TString;

namespace {

/// Reads a field of the block as the host does: by its offset.
template <class Field>
Field At(const TString& text, std::size_t offset) {
    // The characters start 32 bytes into the block, so the header is found by going back from
    // c_str(). Copying with memcpy reads a field without regard to its type or alignment.
    Field field{};
    std::memcpy(&field, text.c_str() - 32 + offset, sizeof field);
    return field;
}

int References(const TString& text) { return At<std::uint16_t>(text, 0); }
std::uint64_t BlockSize(const TString& text) { return At<std::uint64_t>(text, 16); }

TEST(TString, LaysItsBlockOutAsTheHostDoes) {
    TString text;
    text += "abc";

    // The low 16 bits are the reference count, here 1.
    EXPECT_EQ(At<std::uint32_t>(text, 0), 0x24010001U);
    EXPECT_EQ(At<std::uint64_t>(text, 8), 4U);
    // 40 is the three letters with their terminator, 4 bytes, plus the 36 that surround them. The
    // marker after the text therefore lies at 32 + 4 = 36.
    EXPECT_EQ(BlockSize(text), 40U);
    EXPECT_EQ(At<std::uint32_t>(text, 24), 0xFDFDFDFD);
    EXPECT_EQ(At<std::uint32_t>(text, 36), 0xFDFDFDFD);
}

TEST(TString, EmptyStringsShareOneUncountedBuffer) {
    TString emptied = "text";
    // Emptying a string that had its own block has to lead back to the shared buffer as well.
    emptied = "";
    for (const TString& empty :
         {TString(), TString(static_cast<const char*>(nullptr)), TString(u""), emptied}) {
        EXPECT_EQ(static_cast<const void*>(empty.c_str()), TString::GetEmptyBuffer());
        // The count stays at 1 although several strings use the buffer at once.
        EXPECT_EQ(References(empty), 1);
        EXPECT_EQ(BlockSize(empty), 38U);
    }
}

TEST(TString, GrowsByPowersOfTwoAndThenByPages) {
    TString text = "x";
    // The smallest capacity is 32. Up to 4096 it doubles, and beyond that it grows in steps of
    // 4096: 8193 needs three of them, 12288.
    for (const auto& [wanted, capacity] :
         {std::pair(3U, 32U), {33, 64}, {4096, 4096}, {5000, 8192}, {8193, 12288}}) {
        text.PrepareWrite(false, wanted);
        EXPECT_EQ(BlockSize(text), capacity + 36);
        EXPECT_EQ(At<std::uint32_t>(text, capacity + 32), 0xFDFDFDFD);
        EXPECT_EQ(text, "x");
    }
}

TEST(TString, AWriteLeavesTheOtherSharersAlone) {
    TString original = "abc";
    static_cast<char*>(original)[0] = 'A';
    TString appended = original, assigned = original, written = original;
    // The original and its three copies share one block.
    EXPECT_EQ(References(original), 4);

    appended += "d";
    assigned = "z";
    static_cast<char*>(written)[1] = 'B';

    EXPECT_THAT((std::array{original, appended, assigned, written}),
                testing::ElementsAre("Abc", "Abcd", "z", "ABc"));
    // Each writer has moved to a block of its own, and the copies in the array above are gone by
    // the end of that statement.
    EXPECT_EQ(References(original), 1);
}

TEST(TString, AWriteToASharedBlockCopiesItRoundedAndNeverSmaller) {
    // The four characters of "abcd" with their terminator would fit in far less, but the new block
    // gets at least 32. If room for 5000 was reserved, the copy keeps the full 8192.
    for (const auto& [reserved, size] : {std::pair(0U, 32U + 36), {5000, 8192 + 36}}) {
        TString original = "abc";
        if (reserved > 0) original.PrepareWrite(false, reserved);
        TString appended = original;
        appended += "d";
        EXPECT_EQ(BlockSize(appended), size);
        EXPECT_EQ(References(appended), 1);
        EXPECT_EQ(original, "abc");
    }
}

TEST(TString, CopiesItsCharactersWhenTheCountIsFull) {
    const TString original = "shared";
    std::vector<TString> copies(70'000, original);
    // The 16-bit count can go no higher. The original and 65,534 copies fill it, and the other
    // 4,466 copies have to hold their characters elsewhere.
    EXPECT_EQ(References(original), 65'535);
    EXPECT_EQ(copies.back(), "shared");

    copies.clear();
    // Copies that did not share must not lower the count when they go, or it would end below 1.
    EXPECT_EQ(References(original), 1);
}

TEST(TString, TakesPiecesOfItself) {
    TString text = "0123456789";
    std::string expected = text.c_str();
    for (int round = 0; round < 5; ++round) {
        // The source lies in the very buffer that has to grow, so its characters must be taken
        // before the old block is given up. The first round goes from 10 characters to 20 and
        // then, with 17 more, to 37.
        text += text;
        text += text.c_str() + 3;
        expected += expected;
        expected += expected.substr(3);
    }
    EXPECT_EQ(text.View(), expected);

    text = text.c_str() + text.Length() - 4;
    // Both arguments point into the string that receives the result.
    text.Format("%s-%s", text.c_str(), text.c_str());
    EXPECT_EQ(text, "6789-6789");
}

TEST(TString, KeepsItsTextWhenAResourceIsMissing) {
    LogCapture log;
    TString text = "old";
    // A text that cannot be found leaves the string untouched and reports a fault, instead of
    // emptying it.
    text.LoadStringA(GetVelWinInstance(), 10200, 479);
    EXPECT_EQ(text, "old");
    EXPECT_THAT(log.TakeFaults(), testing::ElementsAre("Missing resource: text 479 of list 10200"));
}

TEST(Strings, CompareAndFindWithOrWithoutCase) {
    // Ignoring case covers the accented letters of the code page too: C9 and E9 are the two cases
    // of one letter.
    EXPECT_EQ(Util::CompareStrings("Ren\xC9", "rEN\xE9"), 0);
    EXPECT_EQ(Util::CompareStrings("apple", "Banana"), -1);
    // With case respected, the capital B comes before the small a, which reverses the order.
    EXPECT_EQ(Util::CompareStrings("apple", "Banana", CaseSensitivity::Respect), 1);
    EXPECT_EQ(Util::FindString("a Pay, a pay", "pay", CaseSensitivity::Respect), 9);
    EXPECT_EQ(Util::FindString("a Pay, a pay", "pay", CaseSensitivity::Ignore), 2);
    // The search starts at 10, just past the last match at 9.
    EXPECT_EQ(Util::FindString("a Pay, a pay", "pay", CaseSensitivity::Ignore, 10), -1);
}

TEST(CodePage, EveryByteSurvivesTheTripThroughUnicode) {
    std::string all;
    // Starts at 1, because a zero byte would end the text when it is passed on through c_str().
    for (int byte = 1; byte < 256; ++byte) all += static_cast<char>(byte);
    EXPECT_EQ(Util::Utf8ToAnsi(Util::AnsiToUtf8(all)), all);
    EXPECT_EQ(TString(Util::AnsiToWide(all).c_str()).View(), all);

    EXPECT_EQ(Util::AnsiToUtf8("\x80\xE9"), "€é");
    // A letter outside the code page becomes a question mark, and so does a sequence that breaks
    // off, with one mark for its two bytes.
    EXPECT_EQ(Util::Utf8ToAnsi("ł, cut: \xE2\x82"), "?, cut: ?");
}

TEST(CodePage, WritesOutControlCharactersAndOnlyThose) {
    // The second field lists characters to leave alone: there the line break stays while \x07 is
    // written out. A lead byte at the very end has nothing after it and is passed through
    // unchanged.
    const std::tuple<std::string, std::string, std::string> kCases[] = {
        {"a\nb\r\tc\x1B[31m\x7F", "", "a\\nb\\r\\tc\\x1B[31m\\x7F"},
        {"two\nlines\x07", "\n", "two\nlines\\x07"},
        // The undefined bytes of the code page, as C1 in UTF-8; the characters beside them are none.
        {Util::AnsiToUtf8("\x9D\x81\x80\xA0\xE9"), "", "\\x9D\\x81€\u00A0é"},
        {"ends with a lead \xC2", "", "ends with a lead \xC2"},
    };
    for (const auto& [text, kept, escaped] : kCases)
        EXPECT_EQ(Util::EscapeControls(text, kept), escaped) << text;
}

}  // namespace
