#include <tamsel/payrollcenter/SavedFilingListCtrl.h>

#include <velquin/base/Resources.h>
#include <velquin/base/Strings.h>
#include <velquin/forms/CArguments.h>
#include <velquin/forms/ExecuteCommand.h>
#include <velquin/forms/Messages.h>
#include <velquin/forms/PdfReaders.h>
#include <velquin/forms/Progress.h>
#include <velquin/payroll/PayrollForms.h>
#include <velquin/windows/Files.h>
#include <velquin/windows/LastError.h>

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* kSource = "pc_SavedFilingListCtrl";
constexpr LayoutId kColumnsResource = 11453;
constexpr Util::TextId kScanningCaption{2800, 33};
constexpr Util::TextId kNoPdfReader{10230, 158};
constexpr std::size_t kDateLength = 8;
constexpr std::string_view kExtension = ".pdf";

bool IsDigits(std::string_view text) {
    return std::ranges::all_of(text,
                               [](char digit) { return std::isdigit(static_cast<unsigned char>(digit)); });
}

void ScanFormFolder(const Util::TString& root, const Util::TString& formId,
                    std::vector<SavedFilingRecord>& rows) {
    for (const Util::TString& name : ListFolderEntries(root + "\\" + formId + "\\*")) {
        if (!MatchesSavedFilingName(name, formId)) continue;
        const DateType32 date = ParseFilingDate(name);
        const PayrollFormInfo* form = PayrollFormList::GetFormInfoByFormId(formId);
        if (!date.IsZero() && form) rows.push_back({date, form->GetFullFormDisplayName(), name});
    }
    Percent();
}

std::vector<SavedFilingRecord> ReadSavedFilings() {
    const Util::TString root = TaxFormDataManager::GetTaxFormHistoryRootDirectory(false);
    const std::vector<Util::TString> forms = ListFolderEntries(root + "\\*");
    std::vector<SavedFilingRecord> rows;
    const CWorking working(GetVelWinInstance(), static_cast<std::int32_t>(forms.size()), kScanningCaption);
    for (const Util::TString& formId : forms) ScanFormFolder(root, formId, rows);
    std::ranges::sort(rows, std::greater<>(), &SavedFilingRecord::filingDate);
    return rows;
}

}  // namespace

std::vector<Util::TString> ListFolderEntries(const Util::TString& pattern) {
    std::vector<Util::TString> names;
    WIN32_FIND_DATAA found;
    HFIND search = FindFirstFileA(pattern.c_str(), &found);
    if (!search) return names;
    do {
        const std::string_view name = found.cFileName;
        if (name != "." && name != "..") names.emplace_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

bool MatchesSavedFilingName(const Util::TString& name, const Util::TString& formId) {
    // The form id is matched as it is, whatever characters it holds.
    const std::string_view text = name.View();
    if (text.size() != kDateLength + 1 + formId.Length() + kExtension.size()) return false;
    return IsDigits(text.substr(0, kDateLength)) && text[kDateLength] == '_' &&
           Util::EqualIgnoringCase(Util::TString(text.substr(kDateLength + 1, formId.Length())), formId) &&
           Util::EqualIgnoringCase(Util::TString(text.substr(text.size() - kExtension.size())),
                                   Util::TString(kExtension));
}

DateType32 ParseFilingDate(const Util::TString& name) {
    constexpr std::size_t kShortest = 14;
    const std::string_view text = name.View();
    if (text.size() < kShortest) return {};
    const std::string iso = std::string(text.substr(0, 4)) + "-" + std::string(text.substr(4, 2)) + "-" +
                            std::string(text.substr(6, 2));
    return StringToDate(iso, DateFormat::Iso).value_or(DateType32());
}

Util::TString GetFormIdFromFileName(const Util::TString& name) {
    const std::string_view text = name.View();
    const std::size_t underscore = text.find('_');
    if (underscore == std::string_view::npos) return {};
    const std::string_view rest = text.substr(underscore + 1);
    return Util::TString(rest.substr(0, rest.find('.')));
}

Util::TString GetSavedFilingPath(const Util::TString& name) {
    return TaxFormDataManager::GetTaxFormHistoryDirectoryForForm(GetFormIdFromFileName(name), false) + "\\" +
           name;
}

SavedFilingListCtrl::SavedFilingListCtrl()
    : RowList({kListObject, kColumnsResource, kSource, "", "pDrawInfo",
               "(unsigned __int32)row < m_rows.size()"}) {}

const SavedFilingListCtrl::Columns& SavedFilingListCtrl::GetColumns() const {
    static const Columns kColumns = {
        DateColumn(&SavedFilingRecord::filingDate),
        TextColumn(&SavedFilingRecord::formName),
        TextColumn(&SavedFilingRecord::fileName),
    };
    return kColumns;
}

void SavedFilingListCtrl::PopulateSavedFilings() { Repopulate(ReadSavedFilings); }

FormParam SavedFilingListCtrl::OnCellClick(std::int32_t row, std::int32_t column) {
    if (column != kFileName) return 0;
    const Util::TString name = m_rows[row].fileName;
    if (name.IsEmpty()) return 0;
    const Util::TString path = GetSavedFilingPath(name);
    if (!PathFileExistsA(path.c_str())) {
        const Util::TString reason = FormatMessageA(GetLastError());
        VelErrorMsgO(kSource, Util::FormatString("Velquin can\x92t open %s for the following reason:\n\n"
                                                 "                       %s .\n",
                                                 name.c_str(), reason.c_str()));
        return -1;
    }
    if (!IsAnyPDFReaderInstalled() && !IsAcrobatInstalled()) {
        VelErrorMsgO(kSource, Util::LoadText(GetVelPInstance(), kNoPdfReader));
        return -1;
    }
    CArguments arguments;
    arguments.PutString("internal", "true");
    arguments.PutString("url", path);
    ExecuteCommand(CCommandAndArgs("velw:velbrowser", arguments));
    return 0;
}
