/*
 * Writes the XML dumps of lists and tax forms and checks their text, their file names and how they
 * render through their stylesheet. The fixture puts one awkward name into the pay items, the tax
 * forms and the form templates, so that each dump has to escape and convert it. Some tests call
 * the dump helpers directly; others close the company file first and run velhost on the same
 * folder, to check what it prints and how it fails.
 */
#include "app/Errors.h"
#include "support/PayrollTest.h"
#include "support/Process.h"

#include <tamsel/diagnostics/DumpDataHelper.h>

#include <standin/company/CompanyFile.h>
#include <standin/company/Lists.h>
#include <standin/payroll/TaxForms.h>
#include <velquin/company/CCPayItem.h>
#include <velquin/payroll/BusinessObjects.h>

#include <filesystem>

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

/// In Windows-1252, as the company keeps its texts.
constexpr const char* kAwkwardName = "Tips & <Bonus> Caf\xE9";

class DataDumps : public PayrollTest {
protected:
    DataDumps() {
        AddItem(kAwkwardName, {.type = PayItemType::Addition});
        velhost::Require(standin::SaveTaxForm({.name = kAwkwardName, .agency = "IRS", .status = "Filed"}));
        VelPayrollTaxFormTemplate formTemplate;
        formTemplate.SetFormTemplateRulesId(kAwkwardName);
        EXPECT_EQ(VelBusinessObjectFactory::GetVelPayrollTaxFormTemplateBusinessObject().Save(formTemplate),
                  S_OK);
    }

    /// What xsltproc makes of the dump with the stylesheet that the dump names.
    std::string Rendered(const DumpDataHelper& dump) const {
        // The folder and the file reach the shell as $0 and $1, in quotes, so characters in their
        // names are not read as shell syntax. Given no stylesheet, xsltproc takes the one that the
        // document's own instruction names.
        Process xsltproc(
            {"sh", "-c", "cd \"$0\" && xsltproc \"$1\"", home.Path(""), dump.GetFilePath().c_str()});
        const ProcessResult result = xsltproc.Wait();
        // A dump that is not well formed makes xsltproc fail, and its message is shown here.
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return result.out;
    }
};

TEST_F(DataDumps, EachDumpIsWellFormedAndRendersWithItsStylesheet) {
    DumpDataHelper* dumps[] = {&DumpDataHelperFactory::GetEdlistDumpDataHelper(GetPayItemListPtr()),
                               &DumpDataHelperFactory::GetPayrollTaxFormDumpDataHelper(),
                               &DumpDataHelperFactory::GetPayrollTaxFormTemplateDumpDataHelper()};
    for (DumpDataHelper* dump : dumps) {
        SCOPED_TRACE(dump->GetTitle().c_str());
        dump->DumpData();
        const std::string page = Rendered(*dump);
        // The name must survive as text: its &, < and > come out as entities, and the single byte
        // E9 as the UTF-8 pair C3 A9.
        EXPECT_THAT(page, HasSubstr("Tips &amp; &lt;Bonus&gt; Caf\xC3\xA9"));
        EXPECT_THAT(page, HasSubstr("<h1>" + std::string(dump->GetTitle().c_str()) + "</h1>"));
    }
    // One notice for each dump, in the order of the loop.
    EXPECT_THAT(user.notices,
                testing::ElementsAre("Velquin would open its browser for Payroll_Item_List.xml.",
                                     "Velquin would open its browser for Payroll_Tax_Forms.xml.",
                                     "Velquin would open its browser for "
                                     "Payroll_Tax_Form_Templates.xml."));
}

// The factory hands out references and keeps one helper for each list. A second call for the same
// list must give the same object, and a call for another list must not disturb the first.
TEST_F(DataDumps, EachListHasADumpOfItsOwnAndEarlierOnesStayValid) {
    EdlistDumpDataHelper& items = DumpDataHelperFactory::GetEdlistDumpDataHelper(GetPayItemListPtr());
    EdlistDumpDataHelper& names = DumpDataHelperFactory::GetEdlistDumpDataHelper(GetNameListPtr());

    EXPECT_NE(&items, &names);
    EXPECT_EQ(&DumpDataHelperFactory::GetEdlistDumpDataHelper(GetPayItemListPtr()), &items);
    EXPECT_EQ(items.GetTitle(), "Payroll Item List");
    names.DumpData();
    // The name belongs to a pay item, so finding it here would mean that the wrong list was
    // dumped.
    EXPECT_EQ(home.Read("Name_List.xml").find(kAwkwardName), std::string::npos);
    EXPECT_THAT(home.Read("Name_List.xml"), HasSubstr("<name>Ada Moss</name>"));
}

TEST_F(DataDumps, ADumpWrittenTwiceHoldsOneTableAndItsTitleIsEscaped) {
    PayrollTaxFormDumpDataHelper dump("Q1: \"Forms\" & <more> a/b\\c");
    // In the file name a blank becomes "_", while the colon, slash and backslash become "-";
    // quotation marks, & and angle brackets stay. The title inside the file keeps its characters
    // and is escaped as XML instead.
    EXPECT_THAT(dump.GetFilePath().c_str(), EndsWith("/Q1-_\"Forms\"_&_<more>_a-b-c.xml"));

    dump.DumpData();
    // The second dump must replace the first, not add to it.
    dump.DumpData();
    const std::string xml = ReadFile(dump.GetFilePath().c_str());
    EXPECT_THAT(xml, StartsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                                "<?xml-stylesheet type=\"text/xsl\" href=\"DataDump.xsl\"?>\n"
                                "<Table title=\"Q1: &quot;Forms&quot; &amp; &lt;more&gt; a/b\\c\">\n"));
    EXPECT_THAT(xml, EndsWith("</Table>"));
    // The first and the last place of the tag are the same, so there is one table.
    EXPECT_EQ(xml.find("<Table"), xml.rfind("<Table"));
    EXPECT_THAT(home.Read("DataDump.xsl"), EndsWith("</xsl:stylesheet>"));
}

// Uses the plain host fixture, without the payroll data. The null list is recorded as a fault, the
// empty result as a second one, and no browser notice follows.
TEST_F(HostTest, AListDumpWithoutAListWritesOnlyTheStylesheet) {
    EdlistDumpDataHelper dump(nullptr);
    dump.DumpData();

    EXPECT_THAT(log.TakeFaults(), testing::ElementsAre("m_pEdList != NULL", "len > 0"));
    EXPECT_TRUE(home.Has("DataDump.xsl"));
    EXPECT_THAT(user.notices, testing::IsEmpty());
}

TEST_F(DataDumps, VelhostPrintsWhereTheDumpIs) {
    // Velhost opens the company from its own process, so the test lets go of it first.
    standin::CloseCompanyFile();

    const ProcessResult dumped = RunVelhost(home, {"dump", "templates"});
    EXPECT_EQ(dumped.exitCode, 0) << dumped.err;
    EXPECT_EQ(dumped.out, home.Path("Payroll_Tax_Form_Templates.xml") + "\n");
    const ProcessResult yearToDate = RunVelhost(home, {"dump", "ytd"});
    EXPECT_EQ(yearToDate.exitCode, 0) << yearToDate.err;
    // This dump makes two files, and velhost prints the path of each on its own line, the schema
    // dump first.
    EXPECT_EQ(yearToDate.out, home.Path("logs/velp_ytd_schema_dump.log") + "\n" +
                                  home.Path("logs/velp_ytd_blob_dump.log") + "\n");
    // An unknown kind of dump is an error of usage, with 2 rather than 1.
    EXPECT_EQ(RunVelhost(home, {"dump", "everything"}).exitCode, 2);
}

TEST_F(DataDumps, TheYearToDateTablesGoToANewLogInPlaceOfALink) {
    standin::CloseCompanyFile();
    const TempFolder outside;
    outside.Write("target", "kept");
    // A link cannot be created over an existing name, so a log left by the fixture has to go
    // first.
    std::filesystem::remove(home.Path("velhost.log"));
    std::filesystem::create_symlink(outside.Path("target"), home.Path("velhost.log"));

    const ProcessResult yearToDate = RunVelhost(home, {"dump", "ytd"});
    EXPECT_EQ(yearToDate.exitCode, 0) << yearToDate.err;
    // The link was replaced, not followed: the file it pointed to keeps its text, and the log is
    // now a plain file.
    EXPECT_EQ(outside.Read("target"), "kept");
    EXPECT_FALSE(std::filesystem::is_symlink(home.Path("velhost.log")));
    EXPECT_THAT(home.Read("velhost.log"), HasSubstr("Y T D  B L O B  I N F O R M A T I O N"));
}

TEST_F(DataDumps, VelhostFailsWithTheReasonWhenTheDumpCannotBeWritten) {
    standin::CloseCompanyFile();
    // A folder in the file's place: neither the root user nor any other can write it.
    for (const char* file : {"Payroll_Tax_Forms.xml", "DataDump.xsl"}) {
        SCOPED_TRACE(file);
        // The stylesheet left by an earlier dump would stand in the way of making a folder of that
        // name.
        std::filesystem::remove_all(home.Path("DataDump.xsl"));
        std::filesystem::create_directories(home.Path(file));

        const ProcessResult dumped = RunVelhost(home, {"dump", "forms"});
        EXPECT_EQ(dumped.exitCode, 1);
        EXPECT_THAT(dumped.err, HasSubstr("velhost: the dump is not written whole: cannot "));
        EXPECT_THAT(dumped.err, HasSubstr(home.Path(file)));
        // The path of the dump is not printed when either of its two files fails.
        EXPECT_EQ(dumped.out, "");
        // Clears the way for the next round, in which this file must be writable again.
        std::filesystem::remove_all(home.Path(file));
    }
}

}  // namespace
