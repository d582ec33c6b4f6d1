#pragma once

#include <velquin/base/CodePage.h>
#include <velquin/base/Resources.h>
#include <velquin/base/TStringBlock.h>

#include <string_view>
#include <utility>

namespace Util {

/// The host's string: Windows-1252 text, one pointer wide. Copies share their characters until one of
/// them is written to. The count is not atomic, so the copies must stay on one thread.
class __attribute__((visibility("default"))) TString {
public:
    TString() : m_characters(GetEmptyBuffer()) {}
    TString(const char* text) : TString() { *this = text; }
    explicit TString(std::string_view text) : TString() { Assign(text); }
    explicit TString(const char16_t* text);
    TString(const TString& other) : m_characters(other.Share()) {}
    TString(TString&& other) noexcept : m_characters(std::exchange(other.m_characters, GetEmptyBuffer())) {}
    ~TString() { Block()->DropReference(); }

    TString& operator=(const TString& other);
    TString& operator=(TString&& other) noexcept;
    TString& operator=(const char* text);
    TString& operator+=(const TString& other);
    TString& operator+=(const char* text) { return text ? Append(text) : *this; }
    TString& Append(std::string_view text);

    const char* c_str() const { return m_characters; }
    std::string_view View() const { return {m_characters, Length()}; }
    std::size_t Length() const { return IsEmpty() ? 0 : Block()->length - 1; }
    bool IsEmpty() const { return Block()->length <= 1; }

    /// The characters for writing, shared with no other string.
    explicit operator char*();

    /// Formats as printf does. For a literal format prefer FormatString, which the compiler checks.
    void Format(TString format, ...);
    /// Loads a text of a module's string lists. A missing one is reported, and the old text stays.
    void LoadStringA(HINSTANCE module, std::int16_t list, std::int16_t index);

    /// Lets go of the characters; the string is then empty.
    void Release() { Adopt(GetEmptyBuffer()); }
    /// Makes the block private, with room for `capacity` bytes, the terminator included.
    void PrepareWrite(bool discard, std::size_t capacity);
    /// What every empty string points at.
    static char* GetEmptyBuffer();

    /// Byte for byte. CompareStrings can ignore case.
    friend bool operator==(const TString& left, const TString& right) { return left.View() == right.View(); }
    friend bool operator==(const TString& left, const char* right) { return left.View() == right; }
    friend auto operator<=>(const TString& left, const TString& right) {
        return left.View() <=> right.View();
    }
    friend TString operator+(TString left, const TString& right) { return std::move(left += right); }

private:
    TStringBlock* Block() const { return TStringBlock::Of(m_characters); }
    char* Share() const;
    void Adopt(char* characters) {
        TStringBlock::Of(std::exchange(m_characters, characters))->DropReference();
    }
    void Assign(std::string_view text);
    void WriteAt(std::size_t position, std::string_view text);
    bool Holds(const char* character) const;

    char* m_characters;
};

inline char* TString::GetEmptyBuffer() {
    static char* const buffer = [] {
        TStringBlock* block = TStringBlock::Create(1);
        block->flags |= TStringBlock::kImmortal;
        return block->Characters();
    }();
    return buffer;
}

inline TString::TString(const char16_t* text) : TString() {
    if (!text || !*text) return;
    const std::string narrow = WideToAnsi(text);
    PrepareWrite(true, narrow.size() + 2);
    WriteAt(0, narrow);
}

inline TString& TString::operator=(const TString& other) {
    if (this != &other && m_characters != other.m_characters) Adopt(other.Share());
    return *this;
}

inline TString& TString::operator=(TString&& other) noexcept {
    std::swap(m_characters, other.m_characters);
    return *this;
}

inline TString& TString::operator=(const char* text) {
    if (text != m_characters) Assign(text ? text : "");
    return *this;
}

inline TString& TString::operator+=(const TString& other) {
    if (other.IsEmpty()) return *this;
    return IsEmpty() ? *this = other : Append(other.View());
}

inline TString& TString::Append(std::string_view text) {
    if (text.empty()) return *this;
    // Growing may move the characters, and with them a piece of this string that is being appended.
    const bool ownPiece = Holds(text.data());
    const std::ptrdiff_t offset = ownPiece ? text.data() - m_characters : 0;
    const std::size_t end = Length();
    PrepareWrite(IsEmpty(), end + text.size() + 1);
    WriteAt(end, ownPiece ? std::string_view(m_characters + offset, text.size()) : text);
    return *this;
}

inline TString::operator char*() {
    PrepareWrite(false, 1);
    Block()->flags |= TStringBlock::kHandedOutForWriting;
    return m_characters;
}

inline void TString::Format(TString format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    char* text = FormatStringV(format.c_str(), arguments);
    va_end(arguments);
    if (!text) return;
    *this = text;
    GetMemoryManager().Release(text);
}

inline void TString::LoadStringA(HINSTANCE module, std::int16_t list, std::int16_t index) {
    constexpr std::int32_t kLongestText = 319;
    TString text;
    const Status status = GetResourceManager().LoadString(module, list, index, text, kLongestText);
    if (status.Succeeded()) *this = text;
    LocalOps("tstring").ReportStatus(status);
}

inline void TString::PrepareWrite(bool discard, std::size_t capacity) {
    TStringBlock* block = Block();
    if (block->IsImmortal() || (block->references > 1 && discard))
        Adopt(TStringBlock::Create(capacity > 0 ? capacity : 1)->Characters());
    else if (block->references > 1)
        Adopt(block->Clone(capacity)->Characters());
    else if (capacity > block->Capacity())
        m_characters = block->Grow(capacity)->Characters();
}

inline char* TString::Share() const {
    TStringBlock* block = Block();
    if (block->IsImmortal()) return m_characters;
    // One more sharer would wrap the count, and the block would be freed while in use.
    if (block->references == TStringBlock::kMostReferences) return block->Clone(block->length)->Characters();
    ++block->references;
    return m_characters;
}

inline void TString::Assign(std::string_view text) {
    if (text.empty()) return Release();
    PrepareWrite(true, text.size() + 1);
    WriteAt(0, text);
}

inline void TString::WriteAt(std::size_t position, std::string_view text) {
    std::memmove(m_characters + position, text.data(), text.size());
    m_characters[position + text.size()] = '\0';
    Block()->length = position + text.size() + 1;
}

inline bool TString::Holds(const char* character) const {
    return reinterpret_cast<std::uintptr_t>(character) - reinterpret_cast<std::uintptr_t>(m_characters) <
           Length();
}

}  // namespace Util
