/*
 * Writes tables of records as XML files in the startup folder and shows them in a browser window.
 * DumpData fixes the order of a dump: stylesheet, header, the elements that a subclass supplies
 * through WriteElements, closing tag, browser. The title drives the rest, since SetTitle derives
 * the name and path of the file from it. DumpDataHelperFactory creates helpers on first request
 * and keeps them, so that later requests get the same object.
 */
#include <tamsel/diagnostics/DumpDataHelper.h>

#include <velquin/base/Folders.h>
#include <velquin/base/LogFile.h>
#include <velquin/base/Strings.h>
#include <velquin/base/Xml.h>
#include <velquin/company/CAbstractEdListElement.h>
#include <velquin/forms/ExecuteCommand.h>
#include <velquin/payroll/BusinessObjects.h>
#include <velquin/windows/DataResources.h>
#include <velquin/windows/Modules.h>

#include <boost/algorithm/string/replace.hpp>

namespace {

constexpr const char* kSource = "dumpdatahelper";
constexpr const char* kHeader =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<?xml-stylesheet type=\"text/xsl\" "
    "href=\"DataDump.xsl\"?>\n<Table title=\"%s\">\n";
/// The name that the header gives, so that the dump finds it where names differ in case.
constexpr const char* kStylesheetName = "DataDump.xsl";
constexpr const char* kStylesheetResource = "#32800";
constexpr std::string_view kStylesheetEnd = "</xsl:stylesheet>";

/// Appends every record of the business object, as its own text.
template <class Record, class BusinessObject>
void WriteRecords(const BusinessObject& records, const Util::TString& filePath) {
    std::vector<Record> collection;
    // A failed read adds no records, but DumpData still closes the table, so the file stays
    // well-formed.
    if (records.GetCollection(collection) < 0) return;
    for (const Record& record : collection) DumpToFile(filePath, record.ToString());
}

}  // namespace

// A dump -----------------------------------------------------------------------------------------------

DumpDataHelper::DumpDataHelper(Util::TString title) { DumpDataHelper::SetTitle(std::move(title)); }

void DumpDataHelper::DumpData() {
    WriteStylesheet();
    // An empty title leaves an empty path, and the dump stops here, with the stylesheet already
    // written.
    if (!Util::Ops::Verify(!m_filePath.IsEmpty(), "len > 0", kSource)) return;
    // DumpToFile adds to the end of a file, so the previous dump must go first.
    Util::_VelDeleteFile(m_filePath, kSource);
    // The title is escaped because a raw ampersand in it would make the XML malformed.
    DumpToFile(m_filePath, Util::FormatString(kHeader, Util::EscapeXml(m_title).c_str()));
    WriteElements(m_filePath);
    DumpToFile(m_filePath, "</Table>");
    ShowInBrowser(m_title, m_fileName);
}

// An empty title clears all three fields, which makes DumpData stop. Otherwise the title is kept
// as given for the header and the window, and only the file name is altered: "Q1: 5/6" becomes
// "Q1-_5-6.xml". Titles such as "A/B" and "A:B" therefore share one file.
void DumpDataHelper::SetTitle(Util::TString title) {
    if (title.IsEmpty()) {
        m_title = m_fileName = m_filePath = Util::TString();
        return;
    }
    m_title = title;
    std::string fileName(title.View());
    boost::replace_all(fileName, ":", "-");
    boost::replace_all(fileName, " ", "_");
    for (const char* separator : {"/", "\\"}) boost::replace_all(fileName, separator, "-");
    m_fileName = Util::TString(std::string_view(fileName + ".xml"));
    m_filePath = GetStartupDir() + m_fileName;
}

void DumpDataHelper::WriteStylesheet() {
    const std::optional<std::string_view> resource =
        FindResourceA(GetVelPInstance(), kStylesheetResource, "TEXT");
    // Without the resource, a stylesheet from an earlier dump stays in place.
    if (!resource) return;
    std::string_view text = *resource;
    // Anything after the closing tag is cut off, as stray text behind the root element would make
    // the stylesheet malformed. A resource without the tag is written whole.
    if (const std::size_t end = text.find(kStylesheetEnd); end != std::string_view::npos)
        text = text.substr(0, end + kStylesheetEnd.size());
    const Util::TString path = GetStartupDir() + kStylesheetName;
    Util::_VelDeleteFile(path, kSource);
    DumpToFile(path, Util::TString(text));
}

void DumpDataHelper::ShowInBrowser(Util::TString title, Util::TString fileName) {
    CArguments arguments;
    arguments.PutString("url", fileName);
    arguments.PutString("showToolbar", "yes");
    arguments.PutString("modal", "no");
    arguments.PutString("unique", "y");
    arguments.PutString("title", title);
    arguments.PutString("relativeUrl", "y");
    ExecuteCommand(CCommandAndArgs("velw:velbrowser", arguments));
}

// What is dumped ---------------------------------------------------------------------------------------

EdlistDumpDataHelper::EdlistDumpDataHelper(EdListTag* list) : DumpDataHelper(""), m_pEdList(list) {
    // The base starts with an empty title because the name of the list can be read only once the
    // pointer is checked. With a null list the title stays empty, and DumpData writes no table.
    if (!Util::Ops::Verify(m_pEdList != nullptr, "m_pEdList != NULL", kSource)) return;
    SetTitle(Util::FormatString("%s List", m_pEdList->GetName().c_str()));
}

void EdlistDumpDataHelper::WriteElements(Util::TString filePath) {
    CAbstractEdListElement::DumpAllElements(m_pEdList, filePath, 0);
}

void PayrollTaxFormDumpDataHelper::WriteElements(Util::TString filePath) {
    WriteRecords<VelPayrollTaxForm>(VelBusinessObjectFactory::GetVelPayrollTaxFormBusinessObject(), filePath);
}

void PayrollTaxFormTemplateDumpDataHelper::WriteElements(Util::TString filePath) {
    WriteRecords<VelPayrollTaxFormTemplate>(
        VelBusinessObjectFactory::GetVelPayrollTaxFormTemplateBusinessObject(), filePath);
}

// The factory ------------------------------------------------------------------------------------------

std::map<EdListTag*, std::unique_ptr<EdlistDumpDataHelper>> DumpDataHelperFactory::m_edlistDumpDataHelper;
std::unique_ptr<PayrollTaxFormDumpDataHelper> DumpDataHelperFactory::m_payrollTaxFormDumpDataHelper;
std::unique_ptr<PayrollTaxFormTemplateDumpDataHelper>
    DumpDataHelperFactory::m_payrollTaxFormTemplateDumpDataHelper;

EdlistDumpDataHelper& DumpDataHelperFactory::GetEdlistDumpDataHelper(EdListTag* list) {
    // The lookup inserts an empty entry for a new list, which the next line fills. The title is
    // taken from the list at that first request and is not read again on later ones.
    std::unique_ptr<EdlistDumpDataHelper>& helper = m_edlistDumpDataHelper[list];
    if (!helper) helper = std::make_unique<EdlistDumpDataHelper>(list);
    return *helper;
}

PayrollTaxFormDumpDataHelper& DumpDataHelperFactory::GetPayrollTaxFormDumpDataHelper() {
    if (!m_payrollTaxFormDumpDataHelper)
        m_payrollTaxFormDumpDataHelper = std::make_unique<PayrollTaxFormDumpDataHelper>("Payroll Tax Forms");
    return *m_payrollTaxFormDumpDataHelper;
}

PayrollTaxFormTemplateDumpDataHelper& DumpDataHelperFactory::GetPayrollTaxFormTemplateDumpDataHelper() {
    if (!m_payrollTaxFormTemplateDumpDataHelper)
        m_payrollTaxFormTemplateDumpDataHelper =
            std::make_unique<PayrollTaxFormTemplateDumpDataHelper>("Payroll Tax Form Templates");
    return *m_payrollTaxFormTemplateDumpDataHelper;
}
