#pragma once

// Preferences are read from the company file at every call, so another user's change shows at once.

#include <velquin/company/CAccnt.h>

class PrefsTag {
public:
    Util::TString GetCompanyName() const;
    /// The federal employer identification number.
    Util::TString GetEmpID() const;
    bool GetUseMultiCurrency() const;
};

/// The payroll preferences that the application itself keeps up.
class CPayrollDynPrefs {
public:
    Util::TString GetEfpRulesDataSourceVersion() const;
    Util::Status SetEfpRulesDataSourceVersion(const Util::TString& version);

    CAccnt GetPayLiabilityAccnt() const;
    bool GetEFPPendingTxns() const;
    bool GetEFPPendingFilings() const;
    /// The subscription is yet to be confirmed by a payroll update.
    bool GetPAYSUP() const;

    // How far the company and the payroll service have numbered what they exchange.
    Util::TString GetPayServToken() const;
    std::int16_t GetLocalNextPayrollItemID() const;
    std::int16_t GetLocalNextEmployeeID() const;
    std::uint32_t GetLocalNextPayrollTxID() const;
    std::uint32_t GetLocalNextPayCheckID() const;
    std::int16_t GetServerNextPayrollItemID() const;
    std::int16_t GetServerNextEmployeeID() const;
    std::uint32_t GetServerNextPayrollTxID() const;
    std::uint32_t GetServerNextPayCheckID() const;

    /// Slot 0 to 99 of the year-to-date lists: a year, or 0 for an empty slot, and its lists' record number.
    std::int32_t GetYTDRefsYear(int slot) const;
    RecordNumber GetYTDRefsRecNum(int slot) const;
};

// Null while no company is open. A handle that was kept stays usable, and then reads as blank.
PrefsTag* PrefGetPrefHandle();
CPayrollDynPrefs* GetPPayrollDynPrefs();

bool IsHomeCurrencyUSD();
