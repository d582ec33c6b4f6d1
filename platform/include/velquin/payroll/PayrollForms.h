#pragma once

#include <velquin/base/Status.h>
#include <velquin/company/StateType.h>

#include <vector>

// The payroll tax forms that the application can fill in, file and save.

namespace VelEnumerations {
enum class PayrollFormFileFrequency : std::int32_t {
    None = 0,
    Any = 1,
    Annually = 2,
    Quarterly = 3,
    Monthly = 4,
    Daily = 5
};
}  // namespace VelEnumerations
using VelEnumerations::PayrollFormFileFrequency;

class PayrollFormInfo {
public:
    PayrollFormInfo() = default;
    PayrollFormInfo(Util::TString id, StateType state, Util::TString number, Util::TString name,
                    PayrollFormFileFrequency frequency)
        : m_id(std::move(id)),
          m_state(state),
          m_number(std::move(number)),
          m_name(std::move(name)),
          m_frequency(frequency) {}

    /// Such as "W2INTRV1": it names the form everywhere, and its folder of saved filings.
    const Util::TString& GetFormId() const { return m_id; }
    StateType GetFormState() const { return m_state; }
    /// Such as "941".
    const Util::TString& GetFormNbr() const { return m_number; }
    const Util::TString& GetFormName() const { return m_name; }
    PayrollFormFileFrequency GetFileFrequency() const { return m_frequency; }
    /// As in "Federal 941 - Employer's Quarterly Federal Tax Return".
    Util::TString GetFullFormDisplayName() const;

private:
    Util::TString m_id;
    StateType m_state = StateType::Federal;
    Util::TString m_number;
    Util::TString m_name;
    PayrollFormFileFrequency m_frequency = PayrollFormFileFrequency::None;
};

/// The forms of one state, in the order of the catalogue.
class PayrollFormList {
public:
    /// Loads the catalogue. False when it cannot be read.
    static bool Init();
    /// Null before Init, and for a number that is no state.
    static const PayrollFormList* GetFormListByState(StateType state);
    /// Lets go of what Init loaded; a later Init loads it again.
    static void DeleteFormsList();
    /// Null for an id that the catalogue does not have. Needs no Init.
    static const PayrollFormInfo* GetFormInfoByFormId(const Util::TString& id);

    explicit PayrollFormList(std::vector<PayrollFormInfo> forms) : m_forms(std::move(forms)) {}

    int GetNumForms() const { return static_cast<int>(m_forms.size()); }
    /// Null past the end.
    const PayrollFormInfo* GetFormInfo(int index) const;

private:
    std::vector<PayrollFormInfo> m_forms;
};

/// False, after telling the user why, when the forms cannot be worked on now.
bool CanOpenProcessForms();
/// Where the host tells the user that the payroll has outgrown what it may do without the service. The
/// stand-in sets no such limit, so it never has anything to say.
void CheckForPayrollOverflowError();

/// Where the filings of each form are kept: a folder for each form, named after its id.
namespace TaxFormDataManager {
Util::TString GetTaxFormHistoryRootDirectory(bool create);
Util::TString GetTaxFormHistoryDirectoryForForm(const Util::TString& formId, bool create);
}  // namespace TaxFormDataManager

/// Notification: tax forms were filled in, and perhaps saved.
struct CNotifyPayrollFormsProcessed {};

/// The tax forms that each user has put on, or taken off, their list.
namespace DMFormsUser {

class IDBFormsUser {
public:
    void SetUserId(std::int16_t user) { m_user = user; }
    void SetFormIdent(const char* form) { m_form = form; }
    void SetShowForm(bool show) { m_show = show; }

    /// Fails when the user has no choice of the form yet.
    Util::Status Update();
    /// Fails when the user has one already.
    Util::Status Add();

private:
    std::int16_t m_user = 0;
    Util::TString m_form;
    bool m_show = false;
};

}  // namespace DMFormsUser
