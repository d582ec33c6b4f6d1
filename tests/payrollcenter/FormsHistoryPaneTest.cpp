/*
 * Fills the company's folder with saved filings, or its tables with e-filed tax forms, and checks
 * what the two history panes list and what a click on a cell does. Show() opens a pane by name,
 * and the files or records must be there before it is called, because the tests read the list as
 * it was filled on opening. Outcomes are read from the user's notices and warnings and from the
 * log. Two tests do without a pane: one sends a message straight to the list control, the other
 * calls the functions that take a file name apart.
 */
#include "app/panes/OpenPane.h"
#include "app/panes/Panes.h"
#include "support/CompanyTest.h"

#include <tamsel/payrollcenter/CDashPayFormsHistory.h>

#include <standin/forms/PdfReaders.h>
#include <standin/payroll/TaxForms.h>
#include <velquin/payroll/BusinessObjects.h>

#include <filesystem>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Saved = SavedFilingListCtrl::ColumnIndex;
using EFiled = EfilingHistoryListCtrl::ColumnIndex;

class FormsHistoryPane : public CompanyTest {
protected:
    standin::FormDriver Show(const char* pane) { return host.ShowPane(velhost::PaneNamed(pane)).Form(); }
};

// Of the five files two qualify. The others are a text file, a form 940 in the folder of 941, and
// a date with month 13. The extension may be in capitals.
TEST_F(FormsHistoryPane, FindsTheSavedFilingsOfEachFormNewestFirst) {
    home.Write("TaxFormHistory/941/20240131_941.pdf", "");
    home.Write("TaxFormHistory/941/notes.txt", "");
    home.Write("TaxFormHistory/941/20240131_940.pdf", "");
    home.Write("TaxFormHistory/941/20241331_941.pdf", "");
    home.Write("TaxFormHistory/W2INTRV1/20231231_W2INTRV1.PDF", "");
    const standin::FormDriver form = Show("saved-filings");

    EXPECT_THAT(form.List().ColumnTexts(Saved::kFileName),
                ElementsAre("20240131_941.pdf", "20231231_W2INTRV1.PDF"));
    // The list opens newest first, so a click on the date header turns it round. The order follows
    // the dates and not their text, in which 01/31/2024 would come before 12/31/2023.
    form.ClickHeader(Saved::kFilingDate);
    EXPECT_THAT(form.List().ColumnTexts(Saved::kFilingDate), ElementsAre("12/31/2023", "01/31/2024"));

    // A click on the form name opens nothing; the single notice comes from the file name. Row 0 is
    // now the W2INTRV1 filing because of the sort above.
    form.ClickCell(0, Saved::kFormName);
    form.ClickCell(0, Saved::kFileName);
    EXPECT_THAT(user.notices,
                ElementsAre(HasSubstr("browser for " + home.Path("TaxFormHistory\\W2INTRV1\\"))));
}

// The entry that fails must not end the search: the good filing beside it is still listed.
TEST_F(FormsHistoryPane, PassesOverAnEntryWhoseKindCannotBeKnown) {
    home.Write("TaxFormHistory/941/20240131_941.pdf", "");
    // A link to itself: asking whether it is a folder fails.
    std::filesystem::create_directory_symlink(home.Path("TaxFormHistory/Loop"),
                                              home.Path("TaxFormHistory/Loop"));
    const standin::FormDriver form = Show("saved-filings");

    EXPECT_THAT(form.List().ColumnTexts(Saved::kFileName), ElementsAre("20240131_941.pdf"));
}

TEST_F(FormsHistoryPane, SaysWhyASavedFilingCannotBeOpened) {
    home.Write("TaxFormHistory/941/20240131_941.pdf", "");
    home.Write("TaxFormHistory/941/20240430_941.pdf", "");
    const standin::FormDriver form = Show("saved-filings");
    // Removed after the pane has listed it, so the row is still there to be clicked.
    std::filesystem::remove(home.Path("TaxFormHistory/941/20240430_941.pdf"));

    form.ClickCell(0, Saved::kFileName);
    // Switched off between the clicks, so each one meets its own obstacle: row 0, the newer
    // filing, has lost its file, and row 1 has its file but no reader.
    standin::SetPdfReaderInstalled(false);
    form.ClickCell(1, Saved::kFileName);

    EXPECT_THAT(user.warnings,
                ElementsAre(HasSubstr("can\x92t open 20240430_941.pdf for the following reason"),
                            HasSubstr("no PDF reader")));
    EXPECT_TRUE(user.notices.empty());
}

TEST_F(FormsHistoryPane, AClickBeyondTheLastSavedFilingIsReportedAndIgnored) {
    SavedFilingListCtrl list;
    // The cell's column id is one more than the column's index.
    const CellClickInfo cell{Saved::kFileName + 1};

    // A list that was never filled has no row 0. The handler must log the failed check and answer
    // 0 instead of reading past its rows.
    EXPECT_EQ(list.FormMsgHandler(FormEvent::CellClick, 0, ToFormParam(&cell)), 0);
    EXPECT_THAT(log.TakeFaults(), ElementsAre("(unsigned __int32)row < m_rows.size()"));
    EXPECT_TRUE(user.warnings.empty());
}

TEST_F(FormsHistoryPane, MatchesAFormIdAsItIs) {
    // The date needs eight digits, nothing may follow the extension, and the form id is compared
    // literally: the dot of 9.1 does not stand for X, and DE[9] is not a pattern that DE9 would
    // fit.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"20240131_941.pdf", "941", true},      {"20240131_941.PDF", "941", true},
        {"20240131_941.pdf.bak", "941", false}, {"2024013_941.pdf", "941", false},
        {"20240131_9X1.pdf", "9.1", false},     {"20240131_DE[9].pdf", "DE[9]", true},
        {"20240131_DE9.pdf", "DE[9]", false},   {"2024013a_941.pdf", "941", false},
    };
    for (const auto& [name, formId, matches] : cases)
        EXPECT_EQ(MatchesSavedFilingName(name, formId), matches) << name << " " << formId;
    EXPECT_EQ(ParseFilingDate("20240131_A.pdf"), "2024-01-31"_date);
    // A name that does not fit as a whole gives the zero date, even though its first eight digits
    // are a valid one.
    EXPECT_TRUE(ParseFilingDate("20240131_A.pd").IsZero());
    EXPECT_EQ(GetFormIdFromFileName("20240131_W2INTRV1.pdf"), "W2INTRV1");
}

// Adds three filings of form 941 for successive quarters: one accepted, one rejected with a
// message, and one submitted and not yet answered.
class EFilings : public FormsHistoryPane {
protected:
    EFilings() {
        VelPayrollTaxFormTemplate form941;
        form941.SetFormTemplateRulesId("FED-941");
        // Saved before the filings, which refer to it by its ID.
        VelBusinessObjectFactory::GetVelPayrollTaxFormTemplateBusinessObject().Save(form941);
        for (const auto& [month, status, message] : {std::tuple{1, "AgencyAck", ""},
                                                     {4, "AgencyReject", "Totals do not match."},
                                                     {7, "EFESubmit", ""}}) {
            // The day before the first of the month ends the quarter. Month 7 gives 2024-06-30,
            // filed on 2024-07-20, for a period that begins three months before 2024-07-01, on
            // 2024-04-01.
            const DateType32 end = DateSub(CreateDate(1, month, 2024), 1);
            standin::SaveTaxForm({.name = "Form 941",
                                  .agency = "IRS",
                                  .periodEnd = end,
                                  .filedOn = DateAdd(end, 20),
                                  .status = status,
                                  .formTemplate = form941.GetID(),
                                  .periodBegin = DateAddMonths(DateAdd(end, 1), -3),
                                  .confirmationCode = "EF",
                                  .agencyAckNumber = status == std::string("AgencyAck") ? "123" : "",
                                  .message = message});
        }
    }
};

// Filing dates run from January to July, so the rows come in the reverse of the order in which
// they were saved.
TEST_F(EFilings, ShowTheLastFiledFirstWithTheirLatestAnswer) {
    const standin::FormDriver form = Show("e-filings");

    EXPECT_THAT(form.List().ColumnTexts(EFiled::kStatus),
                ElementsAre("Submitted to Kestova", "Agency rejected", "Agency accepted"));
    EXPECT_THAT(form.List().ColumnTexts(EFiled::kPeriod)[0], "04/01/24 - 06/30/24");
    EXPECT_THAT(form.List().ColumnTexts(EFiled::kForm)[0], HasSubstr("941"));
}

TEST_F(EFilings, AreListedWhenTheAuditTrailLacksTheirTimeAndTheLoaderSaysSo) {
    // Has no filedOn, so four filings come with three time stamps. The row must be listed all the
    // same.
    standin::SaveTaxForm({.name = "Form 940", .agency = "IRS", .status = "EFESubmit"});
    const standin::FormDriver form = Show("e-filings");

    EXPECT_THAT(form.List().ColumnTexts(EFiled::kStatus), testing::SizeIs(4));
    const std::vector<std::string> texts = log.Texts();
    const auto stamps = std::ranges::find(texts, "E-Filing date stamps: Expected <4>, Received <3>.");
    ASSERT_NE(stamps, texts.end());
    // Texts and lines run in parallel, so the position found in one serves as index in the other.
    // The assertion before it keeps that index in range.
    const standin::LogLine& line = log.Lines()[stamps - texts.begin()];
    EXPECT_THAT(line.context.where.function_name(),
                HasSubstr("EfilingHistoryListCtrl::PopulateEfilingHistoryVector"));
    EXPECT_EQ(line.level, Util::LogLevel::Info);
    EXPECT_EQ(line.event, Util::LogEvent::General);
}

TEST_F(EFilings, OpenTheirRejectionAndTheirHistory) {
    // Rejected by the engine rather than the agency: the last filed.
    standin::SaveTaxForm({.name = "Form 941",
                          .agency = "IRS",
                          .filedOn = "2024-12-01"_date,
                          .status = "EFEReject",
                          .message = "The service credentials are missing."});
    const standin::FormDriver form = Show("e-filings");
    ASSERT_EQ(form.List().ColumnTexts(EFiled::kStatus)[0], "Kestova error");

    // Four clicks give three notices: the status of row 1, which is merely submitted, has nothing
    // to open. Rows 0 and 2 show their rejections, and the link of row 3 shows the history with
    // its acknowledgement number.
    form.ClickCell(0, EFiled::kStatus);
    form.ClickCell(1, EFiled::kStatus);
    form.ClickCell(2, EFiled::kStatus);
    form.ClickCell(3, EFiled::kLink);

    EXPECT_THAT(user.notices, ElementsAre("The filing was rejected: The service credentials are missing.",
                                          "The filing was rejected: Totals do not match.",
                                          HasSubstr("acknowledged as 123")));
}

}  // namespace
