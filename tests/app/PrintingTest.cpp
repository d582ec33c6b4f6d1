#include "app/Console.h"
#include "app/Markup.h"
#include "app/Table.h"
#include "support/CompanyTest.h"
#include "support/Process.h"

#include <gmock/gmock.h>

#include <utility>

namespace velhost {
namespace {

using testing::ElementsAre;

Table Payees() {
    return {.columns = {{"Payee"}, {"Amount", true}, {"Memo"}},
            .rows = {{"Ren\xE9\x65", "1,200.00", "a \"big\" one"}, {"Al", "5.00"}}};
}

TEST(PrintingTest, AlignsByCharactersWithAmountsToTheRight) {
    EXPECT_THAT(AlignedLines(Payees()), ElementsAre("Payee    Amount  Memo",           //
                                                    "-----  --------  -----------",    //
                                                    "Renée  1,200.00  a \"big\" one",  //
                                                    "Al         5.00"));
}

TEST(PrintingTest, CutsACellThatIsTooWideForColumnsButNotForCsv) {
    const std::string memo = std::string(3'000'000, 'm');
    const std::string accented = std::string(kWidestCell - 2, 'a') + "\xE9\xE9\xE9";
    const Table memos{.columns = {{"Memo"}, {"Amount", true}}, .rows = {{memo, "1.00"}, {accented, "2.00"}}};
    const std::vector<std::string> lines = AlignedLines(memos);
    const std::string cut = std::string(kWidestCell - 1, 'm') + "\u2026";
    EXPECT_THAT(lines, ElementsAre(testing::StartsWith("Memo  "), testing::_, cut + "    1.00",
                                   std::string(kWidestCell - 2, 'a') + "\u00E9\u2026    2.00"));
    EXPECT_EQ(CsvLines(memos).at(1), memo + ",1.00");
}

TEST(PrintingTest, QuotesCsvFieldsThatNeedIt) {
    EXPECT_THAT(CsvLines(Payees()),
                ElementsAre("Payee,Amount,Memo", R"(Renée,"1,200.00","a ""big"" one")", "Al,5.00,"));
}

TEST(PrintingTest, PrintsNoControlCharacterOfTheDataRaw) {
    const Table forged{.columns = {{"Payee"}, {"Amount", true}},
                       .rows = {{"Ada\nForged\x1B[2J", "5.00"}, {"Al\x9D", "1.00"}}};
    EXPECT_THAT(AlignedLines(forged), ElementsAre("Payee               Amount",    //
                                                  "------------------  ------",    //
                                                  "Ada\\nForged\\x1B[2J    5.00",  //
                                                  "Al\\x9D                1.00"));
    EXPECT_EQ(ForConsole("Two\nlines\r\x1B]0;title\x07"), "Two\nlines\\r\\x1B]0;title\\x07");
}

TEST(PrintingTest, TextOfTheApplicationIsConvertedWhateverItsBytes) {
    // Windows-1252 bytes that happen to be valid UTF-8, the second a right-to-left override.
    const std::string name = "Health \xC3\xA9 \xE2\x80\xAE Insurance";
    const std::string shown = "Health \u00C3\u00A9 \u00E2\u20AC\u00AE Insurance";
    EXPECT_EQ(ForConsole(name), shown);
    // Alone in its row, or beside a cell that is not UTF-8, it shows the same.
    const Table alone{.columns = {{"Payee"}}, .rows = {{name}}};
    const Table beside{.columns = {{"Payee"}, {"Memo"}}, .rows = {{name, "caf\xE9"}}};
    EXPECT_EQ(AlignedLines(alone).at(2), shown);
    EXPECT_EQ(AlignedLines(beside).at(2), shown + "  caf\u00E9");
    // Text that is UTF-8 already keeps its characters, but not its marks of direction.
    EXPECT_EQ(Utf8ForConsole("a\u202Eb \u2067c\u061C \u00E9\n"), "a\\u202Eb \\u2067c\\u061C \u00E9\n");
}

TEST(PrintingTest, AValueFromTheCompanyFileStaysOnItsLine) {
    const TempFolder home;
    RunVelhost(home, {"--today", "2024-03-28", "new", "--employees", "1", "--years", "1"});
    RunSql(home.Path("company.db"),
           "UPDATE name SET name = 'US' || char(10) || 'Forged' WHERE name = 'United States Treasury'");
    const ProcessResult shown =
        RunVelhost(home, {"--today", "2024-03-28", "--yes", "pay", "1"}, {}, GatewayCredentials());
    EXPECT_THAT(shown.err, testing::HasSubstr("Pay to: US\\nForged\n"));
    EXPECT_THAT(shown.err, testing::HasSubstr("E-payment of 685.62 to US\\nForged: Paid"));
}

TEST(PrintingTest, TurnsMarkupIntoPlainText) {
    EXPECT_EQ(WithoutMarkup("<b>Due</b><BR>1 < 2:<ul><li>A &amp;lt; B</li></ul>"),
              "Due\n1 < 2:\n  - A &lt; B\n");
}

TEST(PrintingTest, DecodesCharacterReferencesIntoTheCodePage) {
    const std::pair<const char*, const char*> kCases[] = {
        {"&#220;ber &#xDC;ber &#XdC;ber",
         "\xDC"
         "ber \xDC"
         "ber \xDC"
         "ber"},
        {"&#8364; &#39;", "\x80 '"},
        {"&#x4E2D;", "?"},
        // Not references: they stay as they are.
        {"&#; &#x; &#12 &#-5; &#0; &#x110000; &#1a;", "&#; &#x; &#12 &#-5; &#0; &#x110000; &#1a;"},
    };
    for (const auto& [markup, plain] : kCases) EXPECT_EQ(WithoutMarkup(markup), plain) << markup;
}

}  // namespace
}  // namespace velhost
