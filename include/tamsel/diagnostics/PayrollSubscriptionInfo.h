#pragma once

#include <tamsel/export.h>

#include <velquin/base/TString.h>

namespace PayrollDataSync {

/// What support staff need to see of the open company's payroll subscription and its id counters, as
/// texts. What the company does not have stays empty. The service key is kept masked: it is a secret.
class TAMSEL_API PayrollSubscriptionInfo {
public:
    PayrollSubscriptionInfo();

    /// Writes the texts to the log, with the ids of the service masked, and without the service key.
    void dump() const;

    /// All but the last four characters as "*"; a text of four or fewer, wholly.
    static Util::TString Masked(const Util::TString& secret);

    Util::TString m_localNextPayrollItemId;
    Util::TString m_localNextEmployeeId;
    Util::TString m_localNextPayrollTxId;
    Util::TString m_localNextPaycheckId;
    Util::TString m_serverNextPayrollItemId;
    Util::TString m_serverNextEmployeeId;
    Util::TString m_serverNextPayrollTxId;
    Util::TString m_serverNextPaycheckId;
    Util::TString m_syncToken;
    Util::TString m_employerId;
    Util::TString m_taxTableVersion;
    Util::TString m_psid;
    Util::TString m_subscriptionNumber;
    Util::TString m_subscriptionStatus;
    Util::TString m_serviceKey;
    Util::TString m_serviceType;
    Util::TString m_subType;
    Util::TString m_krd2Status;
    Util::TString m_directDepositStatus;
    Util::TString m_taxServiceStatus;
    Util::TString m_workersCompStatus;

private:
    void FillFromPreferences();
    void FillFromService();
};

}  // namespace PayrollDataSync
