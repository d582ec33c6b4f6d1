/*
 * Reads and writes the company's preferences, which are a single row of the table preferences. One
 * list ties each column to a member of Preferences, and the SQL text, the reads and the writes are
 * all made from it. The getters at the end each read the row anew, so they see changes at once,
 * but several calls in a row may see different states. Changes go through ChangePreferences, which
 * reads, alters and writes back the whole row in one transaction.
 */
#include "base/ProcessWide.h"
#include "company/ColumnTable.h"
#include "company/ColumnsRead.h"

#include <standin/company/CompanyFile.h>
#include <standin/company/Preferences.h>
#include <velquin/company/Preferences.h>

namespace standin {
namespace {

// A new preference needs its column in this list and nowhere else in this struct. The table in the
// company file must have the column too, or the SELECT fails to prepare for all preferences.
struct PreferencesTable {
    ColumnTable<Preferences> columns{
        {"company_name", &Preferences::companyName},
        {"employer_id", &Preferences::employerId},
        {"uses_multi_currency", &Preferences::usesMultiCurrency},
        {"home_currency", &Preferences::homeCurrency},
        {"closing_date", &Preferences::closingDate},
        {"is_multi_user", &Preferences::isMultiUser},
        {"rules_version", &Preferences::rulesVersion},
        {"pay_liability_account_id", &Preferences::payLiabilityAccount},
        {"has_pending_e_payments", &Preferences::hasPendingEPayments},
        {"has_pending_e_filings", &Preferences::hasPendingEFilings},
        {"needs_payroll_update", &Preferences::needsPayrollUpdate},
        {"sync_token", &Preferences::syncToken},
        {"local_next_payroll_item_id", &Preferences::localNextPayrollItemId},
        {"local_next_employee_id", &Preferences::localNextEmployeeId},
        {"local_next_payroll_tx_id", &Preferences::localNextPayrollTxId},
        {"local_next_paycheck_id", &Preferences::localNextPaycheckId},
        {"server_next_payroll_item_id", &Preferences::serverNextPayrollItemId},
        {"server_next_employee_id", &Preferences::serverNextEmployeeId},
        {"server_next_payroll_tx_id", &Preferences::serverNextPayrollTxId},
        {"server_next_paycheck_id", &Preferences::serverNextPaycheckId},
        {"excludes_overtime_premium", &Preferences::excludesOvertimePremium},
    };
    // Made from columns, so it must be declared after it: members are initialized in the order of
    // their declaration.
    ColumnNames sql = columns.Names();

    Preferences Read() const {
        Preferences preferences;
        Sql row("SELECT " + sql.names + " FROM preferences");
        // An empty table is noted as a failed read, which stops further writes, and is not taken
        // for a company with default preferences.
        if (!row.Step()) RefuseDamagedRow("preferences: the table has no row");
        columns.Read(row, 0, preferences);
        return preferences;
    }

    void Write(const Preferences& preferences) const {
        // There is no WHERE because the table is expected to hold one row; the statement would
        // change every row there is. All columns are written, also those that did not change.
        Sql update("UPDATE preferences SET (" + sql.names + ") = (" + sql.places + ")");
        columns.Bind(update, preferences);
        update.Run();
    }
};

template <class Handle>
Handle* HandleOfOpenCompany() {
    // The handle is one object for the whole process and the same for each company. Just the test
    // for an open company decides whether a caller gets it, so null means that none is open.
    return IsCompanyFileOpen() ? &ProcessWide<Handle>() : nullptr;
}

}  // namespace

TableColumns PreferenceColumnsRead() {
    TableColumns read{"preferences", {}};
    // Taken from the list that Read and Write use, so the answer cannot drift from what they
    // touch.
    for (const auto& column : ProcessWide<PreferencesTable>().columns.Columns())
        read.columns.emplace_back(column.name);
    return read;
}

Preferences ReadPreferences() {
    Preferences preferences;
    // The result is assigned after Read has finished. With no open company, or after a failure,
    // which Guarded reports, the caller gets default preferences and not a half-filled object.
    if (IsCompanyFileOpen()) Guarded([&] { preferences = ProcessWide<PreferencesTable>().Read(); });
    return preferences;
}

Util::Status ChangePreferences(const std::function<void(Preferences&)>& change) {
    return Guarded([&] {
        const auto& table = ProcessWide<PreferencesTable>();
        // The transaction begins before the read, so another process cannot change the row between
        // the read and the write and have its change overwritten. If the read, the change or the
        // write throws, the scope ends without a commit and the row stays as it was.
        SqlTransaction transaction;
        Preferences preferences = table.Read();
        // The change runs while the write lock is held, so it should be brief. A runtime error
        // that it throws cancels the change and comes back as the status.
        change(preferences);
        table.Write(preferences);
        transaction.Commit();
    });
}

}  // namespace standin

using standin::ReadPreferences;

// The handles hold no preferences themselves; each getter goes to the open company when it is
// called.
PrefsTag* PrefGetPrefHandle() { return standin::HandleOfOpenCompany<PrefsTag>(); }
CPayrollDynPrefs* GetPPayrollDynPrefs() { return standin::HandleOfOpenCompany<CPayrollDynPrefs>(); }

// This and the getters below also answer when the read fails, with the default of the member
// concerned.
bool IsHomeCurrencyUSD() { return ReadPreferences().homeCurrency == "USD"; }

Util::TString PrefsTag::GetCompanyName() const { return ReadPreferences().companyName; }
Util::TString PrefsTag::GetEmpID() const { return ReadPreferences().employerId; }
bool PrefsTag::GetUseMultiCurrency() const { return ReadPreferences().usesMultiCurrency; }

Util::TString CPayrollDynPrefs::GetEfpRulesDataSourceVersion() const {
    return ReadPreferences().rulesVersion;
}

Util::Status CPayrollDynPrefs::SetEfpRulesDataSourceVersion(const Util::TString& version) {
    // The version is captured by reference, which holds because ChangePreferences runs the change
    // before it returns.
    return standin::ChangePreferences(
        [&](standin::Preferences& preferences) { preferences.rulesVersion = version; });
}

CAccnt CPayrollDynPrefs::GetPayLiabilityAccnt() const {
    return CAccnt(ReadPreferences().payLiabilityAccount);
}
bool CPayrollDynPrefs::GetEFPPendingTxns() const { return ReadPreferences().hasPendingEPayments; }
bool CPayrollDynPrefs::GetEFPPendingFilings() const { return ReadPreferences().hasPendingEFilings; }
bool CPayrollDynPrefs::GetPAYSUP() const { return ReadPreferences().needsPayrollUpdate; }

Util::TString CPayrollDynPrefs::GetPayServToken() const { return ReadPreferences().syncToken; }
std::int16_t CPayrollDynPrefs::GetLocalNextPayrollItemID() const {
    return ReadPreferences().localNextPayrollItemId;
}
std::int16_t CPayrollDynPrefs::GetLocalNextEmployeeID() const {
    return ReadPreferences().localNextEmployeeId;
}
std::uint32_t CPayrollDynPrefs::GetLocalNextPayrollTxID() const {
    return ReadPreferences().localNextPayrollTxId;
}
std::uint32_t CPayrollDynPrefs::GetLocalNextPayCheckID() const {
    return ReadPreferences().localNextPaycheckId;
}
std::int16_t CPayrollDynPrefs::GetServerNextPayrollItemID() const {
    return ReadPreferences().serverNextPayrollItemId;
}
std::int16_t CPayrollDynPrefs::GetServerNextEmployeeID() const {
    return ReadPreferences().serverNextEmployeeId;
}
std::uint32_t CPayrollDynPrefs::GetServerNextPayrollTxID() const {
    return ReadPreferences().serverNextPayrollTxId;
}
std::uint32_t CPayrollDynPrefs::GetServerNextPayCheckID() const {
    return ReadPreferences().serverNextPaycheckId;
}
