/*
 * Builds the query text that tells a dashboard web page about the company's services. The key for
 * the tax service comes first, whatever the page, followed by the keys that the page itself needs.
 */
#include "payrollcenter/pc_DashboardQueryKeys.h"

#include <velquin/payroll/ServiceGuide.h>
#include <velquin/payroll/ServiceRecord.h>
#include <velquin/payroll/WorkersCompManager.h>

namespace {

Util::TString KeyIf(bool holds, const char* key) { return holds ? key : ""; }

Util::TString PayEmployeesKeys() {
    const WorkersCompManager* workersComp = WorkersCompManager::GetInstance();
    return KeyIf(PSTestServiceStatus(PSService::DirectDeposit, PSStatus::Active), "&DDStatus=enable") +
           KeyIf(workersComp->IsEnabled() && workersComp->IsAvailable(), "&WorkersComp=allowed") +
           KeyIf(AreClientReadyReportsAvailable(), "&ClientReadyReports=enable") +
           KeyIf(IsFeatureAvailable(FSFeature::PayAsYouGoWorkersComp), "&PayGoWC=enable");
}

Util::TString ServiceLevelKeys() {
    const ClassicPayrollService* record = CachedClassicServiceRecord();
    Util::TString keys = "&";
    // Without a cached service record the level passed on is None.
    BPIPDMgr::GetBeyondPayrollParam(keys, record ? record->GetServiceLevel() : FSService::None,
                                    BPIPDMgr::UrlType::PayrollCenter);
    return keys + "&region=US";
}

Util::TString PageKeys(WebPage page, bool alreadyPaysElectronically) {
    switch (page) {
        case WebPage::PayEmployees: return PayEmployeesKeys();
        case WebPage::PayLiabilities:
            // A company that already pays electronically gets no key, so the page does not make
            // the offer.
            return KeyIf(IsActiveEFileAndPay() && !alreadyPaysElectronically, "&PayingElectronically=enable");
        case WebPage::FileForms: return KeyIf(IsActiveEFileAndPay(), "&FillingElectronically=enable");
        case WebPage::Other: return ServiceLevelKeys();
    }
    // Reached only with a value outside the enumeration.
    return {};
}

}  // namespace

Util::TString AppendDashboardQueryKeys(WebPage page, bool alreadyPaysElectronically) {
    // With an active tax service and the offer open, the pay-liabilities page gets
    // "&User=assisted_payroll&PayingElectronically=enable".
    return KeyIf(PSTestServiceStatus(PSService::TaxService, PSStatus::Active), "&User=assisted_payroll") +
           PageKeys(page, alreadyPaysElectronically);
}
