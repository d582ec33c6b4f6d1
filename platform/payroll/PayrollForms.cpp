/*
 * Serves the catalogue of payroll tax forms and what surrounds the filing of one. The embedded
 * TOML catalogue is parsed on first use and kept; Init copies its entries into lists by state,
 * which last until DeleteFormsList, while a search by form id goes to the catalogue directly and
 * needs no Init. Processing a form writes a small PDF copy to that form's history folder and then
 * notifies listeners. The rest counts overflow checks and stores which forms are shown to a user.
 */
#include "base/EmbeddedFiles.h"
#include "base/ProcessWide.h"
#include "company/Sql.h"
#include "windows/NativePath.h"

#include <standin/company/CompanyFile.h>
#include <standin/forms/User.h>
#include <standin/payroll/TaxForms.h>
#include <velquin/base/Clock.h>
#include <velquin/base/Folders.h>
#include <velquin/base/Log.h>
#include <velquin/base/Notify.h>
#include <velquin/base/Strings.h>
#include <velquin/payroll/PayrollFormProcessor.h>
#include <velquin/payroll/PayrollForms.h>
#include <velquin/windows/CFile.h>

#include <toml++/toml.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

namespace {

constexpr std::string_view kCatalogue = "resources/payroll/tax_forms.toml";
constexpr const char* kHistoryFolder = "TaxFormHistory";
constexpr Util::LogChannel kCopyLog{"payrollforms", Util::LogLevel::Error, Util::LogEvent::General};

std::optional<StateType> StateOfCode(std::string_view code) {
    // An entry without a state is a federal form. Any other code must equal a state's name
    // exactly, case included, or there is no result.
    if (code.empty()) return StateType::Federal;
    for (int state = 1; state < kStateCount; ++state)
        if (StateNameFromStateType(static_cast<StateType>(state)).View() == code)
            return static_cast<StateType>(state);
    return std::nullopt;
}

std::vector<PayrollFormInfo> ReadCatalogue() {
    std::vector<PayrollFormInfo> forms;
    const toml::table catalogue =
        toml::parse(standin::EmbeddedFileContent(kCatalogue), std::string(kCatalogue));
    // The catalogue must hold an array of tables named "form": neither pointer is tested before it
    // is followed.
    for (const toml::node& entry : *catalogue["form"].as_array()) {
        const toml::table& form = *entry.as_table();
        // A missing key, or one that holds no text, reads as empty text.
        const auto text = [&form](const char* key) {
            return Util::TString(form[key].value_or(std::string()));
        };
        const std::optional<StateType> state = StateOfCode(form["state"].value_or(std::string()));
        // One unknown state code gives up the whole catalogue rather than dropping the form
        // silently.
        if (!state) throw std::logic_error("a tax form of the catalogue names no state");
        forms.emplace_back(text("id"), *state, text("number"),
                           Util::TString(Util::Utf8ToAnsi(text("name").View()).c_str()),
                           static_cast<PayrollFormFileFrequency>(form["frequency"].value_or(0)));
    }
    return forms;
}

const std::vector<PayrollFormInfo>& Catalogue() {
    // Built once and never changed, so pointers to its entries stay good while the process runs.
    // If reading throws, the next call tries again.
    static const std::vector<PayrollFormInfo> kForms = ReadCatalogue();
    return kForms;
}

/// Between Init and DeleteFormsList.
struct LoadedLists {
    // No value means that the lists are not loaded, which differs from a loaded list without
    // forms.
    std::optional<std::map<StateType, PayrollFormList>> byState;
};

}  // namespace

Util::TString PayrollFormInfo::GetFullFormDisplayName() const {
    return StateDisplayName(m_state) + " " + m_number + " - " + m_name;
}

bool PayrollFormList::Init() {
    std::map<StateType, std::vector<PayrollFormInfo>> byState;
    // Gives each state an entry first, so a state without forms gets an empty list, not a null
    // pointer, from GetFormListByState.
    for (int state = 0; state < kStateCount; ++state) byState[static_cast<StateType>(state)];
    for (const PayrollFormInfo& form : Catalogue()) byState[form.GetFormState()].push_back(form);
    // Replaces the lists of an earlier Init, so pointers handed out from those no longer hold.
    auto& lists = standin::ProcessWide<LoadedLists>().byState.emplace();
    for (auto& [state, forms] : byState) lists.emplace(state, PayrollFormList(std::move(forms)));
    return true;
}

const PayrollFormList* PayrollFormList::GetFormListByState(StateType state) {
    const auto& lists = standin::ProcessWide<LoadedLists>().byState;
    // Null before Init and after DeleteFormsList. A list that is returned must not be used past
    // the next call of either.
    if (!lists) return nullptr;
    const auto found = lists->find(state);
    return found == lists->end() ? nullptr : &found->second;
}

void PayrollFormList::DeleteFormsList() { standin::ProcessWide<LoadedLists>().byState.reset(); }

const PayrollFormInfo* PayrollFormList::GetFormInfoByFormId(const Util::TString& id) {
    for (const PayrollFormInfo& form : Catalogue())
        if (Util::EqualIgnoringCase(form.GetFormId(), id)) return &form;
    return nullptr;
}

const PayrollFormInfo* PayrollFormList::GetFormInfo(int index) const {
    return index >= 0 && index < GetNumForms() ? &m_forms[index] : nullptr;
}

void PayrollFormProcessor::ProcessForms(SelectType /*select*/) {
    standin::TellHostWouldOpen("the form " + std::string(m_form.GetFullFormDisplayName().View()) +
                               " to be filled in");
    // The user files it, and a copy is kept, as the application does.
    const std::filesystem::path folder(standin::NativePath(
        TaxFormDataManager::GetTaxFormHistoryDirectoryForForm(m_form.GetFormId(), true).c_str()));
    // On 5 March 2024 the name starts with "20240305_", followed by the form id. Filing the same
    // form again that day therefore replaces the earlier copy.
    const Util::TString name =
        Util::FormatString("%04d%02d%02d_%s.pdf", GetSystemDate().GetYear(), GetSystemDate().GetMonth(),
                           GetSystemDate().GetDay(), m_form.GetFormId().c_str());
    try {
        // The CFile is a temporary, so it is closed at the end of this statement, and the copy
        // takes its final name before the listeners are told.
        CFile((folder / name.c_str()).c_str(), CFile::Mode::Replace)
            .Write(std::string("%PDF-1.4\n% ") + m_form.GetFullFormDisplayName().c_str() + "\n");
    } catch (const CFileException& error) {
        // The copy is the user's convenience: the form is filed without it.
        Util::Log(kCopyLog)("No copy of the filed form is kept: %s", error.what());
    }
    // Sent even when the copy could not be written.
    CNotify<CNotifyPayrollFormsProcessed>::NotifyAll({});
}

bool CanOpenProcessForms() { return standin::IsCompanyFileOpen(); }

namespace {

struct OverflowChecks {
    int count = 0;
};

}  // namespace

void CheckForPayrollOverflowError() { ++standin::ProcessWide<OverflowChecks>().count; }

int standin::PayrollOverflowChecks() { return standin::ProcessWide<OverflowChecks>().count; }

Util::TString TaxFormDataManager::GetTaxFormHistoryRootDirectory(bool create) {
    // No separator is put in between, so the startup folder must end with one.
    const Util::TString root = GetStartupDir() + kHistoryFolder;
    if (create) std::filesystem::create_directories(standin::NativePath(root.c_str()));
    return root;
}

Util::TString TaxFormDataManager::GetTaxFormHistoryDirectoryForForm(const Util::TString& formId,
                                                                    bool create) {
    // The root need not be created first, as create_directories makes missing parents too. The
    // caller gets the path with its backslash; NativePath is applied just for the file system
    // call.
    const Util::TString folder = GetTaxFormHistoryRootDirectory(false) + "\\" + formId;
    if (create) std::filesystem::create_directories(standin::NativePath(folder.c_str()));
    return folder;
}

namespace DMFormsUser {

Util::Status IDBFormsUser::Update() {
    bool updated = false;
    const Util::Status status = standin::Guarded([&] {
        updated = standin::Sql("UPDATE user_form SET is_shown = ? WHERE user_id = ? AND form_id = ?", m_show,
                               m_user, m_form)
                      .Run() > 0;
    });
    // A database failure is passed on as it is. A statement that ran but changed no row fails too,
    // because Update does not insert: the choice must have been stored with Add before.
    return status.Failed() || updated ? status
                                      : Util::Status::Failure("The user has no choice of this form.");
}

Util::Status IDBFormsUser::Add() {
    return standin::Guarded([&] {
        standin::Sql("INSERT INTO user_form (user_id, form_id, is_shown) VALUES (?, ?, ?)", m_user, m_form,
                     m_show)
            .Run();
    });
}

}  // namespace DMFormsUser
