#include "fileandpay/WriteLock.h"

#include <tamsel/fileandpay/FileAndPayComFacade.h>
#include <tamsel/fileandpay/FileAndPayRulesDataSync.h>
#include <tamsel/fileandpay/RulesInfoAdapters.h>

#include <velquin/base/Log.h>
#include <velquin/base/Strings.h>
#include <velquin/company/CCPayItem.h>
#include <velquin/company/DBManager.h>
#include <velquin/company/EdListViewIter.h>
#include <velquin/company/Preferences.h>
#include <velquin/payroll/BusinessObjects.h>

namespace {

constexpr Util::LogChannel kLog{"fileandpayrulesdatasync", Util::LogLevel::Error, Util::LogEvent::General};

/// Writes an element under its write lock, once `change` has set it.
template <class Change>
HRESULT WriteLocked(CAbstractEdListElement& element, const char* refusal, Change change) {
    const FileAndPay::WriteLock lock(element);
    if (!lock.Granted()) {
        Util::Log(kLog)("%s", refusal);
        return E_ACCESSDENIED;
    }
    change();
    // Unlike the host's, the write can fail; the version must then stay old, so that the change is retried.
    return element.WriteToDisk().Succeeded() ? S_OK : E_FAIL;
}

constexpr const char* kPaymentTemplateLocked = "Can not lock the payment template element.";
constexpr const char* kPayrollItemLocked = "Can not lock the payroll item element.";

}  // namespace

std::unique_ptr<FileAndPayRulesDataSync> FileAndPayRulesDataSync::m_instance;

FileAndPayRulesDataSync& FileAndPayRulesDataSync::GetInstance() {
    if (!m_instance) m_instance.reset(new FileAndPayRulesDataSync());
    return *m_instance;
}

FileAndPayRulesDataSync::FileAndPayRulesDataSync() = default;
FileAndPayRulesDataSync::FileAndPayRulesDataSync(const FileAndPayRulesDataSync& /*other*/) = default;
FileAndPayRulesDataSync& FileAndPayRulesDataSync::operator=(const FileAndPayRulesDataSync& /*other*/) =
    default;
FileAndPayRulesDataSync::~FileAndPayRulesDataSync() = default;

HRESULT FileAndPayRulesDataSync::SynchronizeData() {
    const DBMgr::IDBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr();
    if (!file || !file->IsReady()) return S_OK;
    FileAndPayComFacade& facade = FileAndPayComFacade::GetInstance();
    const IRulesInfoAdapter* rules = facade.RulesInfoAdapterInstance();
    if (!facade.IsComWorking()) return S_OK;

    CPayrollDynPrefs* prefs = GetPPayrollDynPrefs();
    if (!prefs) return S_OK;
    const Util::TString& version = rules->GetVersionNumber();
    if (Util::EqualIgnoringCase(prefs->GetEfpRulesDataSourceVersion(), version)) return S_OK;

    RETURN_IF_FAILED(SynchronizeFormTemplates());
    RETURN_IF_FAILED(SynchronizePaymentTemplates());
    RETURN_IF_FAILED(SynchronizePayrollItems());
    return prefs->SetEfpRulesDataSourceVersion(version).Succeeded() ? S_OK : E_FAIL;
}

HRESULT FileAndPayRulesDataSync::SynchronizeFormTemplates() {
    VelPayrollTaxFormTemplateBusinessObject& business =
        VelBusinessObjectFactory::GetVelPayrollTaxFormTemplateBusinessObject();
    std::vector<VelPayrollTaxFormTemplate> forms;
    // A read that failed part of the way has checked only some of the templates: the version stays old.
    RETURN_IF_FAILED(business.GetCollection(forms));
    for (VelPayrollTaxFormTemplate& form : forms) {
        const HRESULT result = SynchronizeFormTemplate(form);
        // A template that the rules no longer know is passed over, wherever it stands. Any other failure,
        // such as a repair that was not saved, ends the walk and keeps the version old.
        if (FAILED(result) && SUCCEEDED(business.ValidateFormTemplateRulesId(form.GetFormTemplateRulesId())))
            return result;
    }
    return S_OK;
}

HRESULT FileAndPayRulesDataSync::SynchronizeFormTemplate(VelPayrollTaxFormTemplate& form) {
    VelPayrollTaxFormTemplateBusinessObject& forms =
        VelBusinessObjectFactory::GetVelPayrollTaxFormTemplateBusinessObject();
    const Util::TString formTemplate = form.GetFormTemplateRulesId();
    RETURN_IF_FAILED(forms.ValidateFormTemplateRulesId(formTemplate));

    bool changed = false;
    Util::TString method = form.GetSubmitMethodRulesId();
    if (FAILED(forms.ValidateSubmitMethodRulesId(formTemplate, method))) {
        method = {};
        changed = true;
    }
    Util::TString frequency = form.GetFrequencyRulesId();
    if (FAILED(forms.ValidateFrequencyRulesId(formTemplate, frequency))) {
        frequency = {};
        changed = true;
    }
    if (changed) {
        form.SetSubmitMethodRulesId(method);
        form.SetFrequencyRulesId(frequency);
        RETURN_IF_FAILED(forms.Save(form));
    }
    return S_OK;
}

HRESULT FileAndPayRulesDataSync::SynchronizePaymentTemplates() {
    for (CPaymentTemplate& payment : EdListViewIter<CPaymentTemplate>(GetPaymentTemplateListPtr())) {
        if (!payment.IsValid() || !payment.IsRulesDefined()) continue;
        LockReturnInfoType info;
        payment.AcquireUseLock(&info);
        const HRESULT result = SynchronizePaymentTemplate(payment);
        payment.ReleaseUseLock();
        RETURN_IF_FAILED(result);
    }
    return S_OK;
}

HRESULT FileAndPayRulesDataSync::SynchronizePaymentTemplate(CPaymentTemplate& payment) {
    if (FAILED(payment.ValidateRulesPaymentTemplateID())) return ChangePaymentTemplateToUserDefined(payment);

    bool changed = false;
    Util::TString method = payment.GetVelSubmitMethodID();
    if (FAILED(payment.ValidateRulesSubmitMethodID())) {
        method = {};
        changed = true;
    }
    Util::TString frequency = payment.GetRulesFrequencyID();
    if (FAILED(payment.ValidateRulesFrequencyID())) {
        frequency = {};
        changed = true;
    }
    bool usesPreferredDates = payment.UsesPreferredDates();
    std::int32_t userFrequency = payment.GetUserFrequency();
    if (FAILED(payment.ValidateUsesPreferredDates())) {
        usesPreferredDates = false;
        userFrequency = 0;
        frequency = {};
        changed = true;
    }
    if (!changed) return S_OK;

    return WriteLocked(payment, kPaymentTemplateLocked, [&] {
        payment.SetVelSubmitMethodID(method);
        payment.SetRulesFrequencyID(frequency);
        payment.SetUsesPreferredDates(usesPreferredDates);
        payment.SetUserFrequency(userFrequency);
    });
}

HRESULT FileAndPayRulesDataSync::ChangePaymentTemplateToUserDefined(CPaymentTemplate& payment) {
    return WriteLocked(payment, kPaymentTemplateLocked, [&] {
        payment.SetPaymentTemplateType(PaymentTemplateTypeType::UserDefined);
        payment.SetRulesPaymentTemplateID({});
        payment.SetRulesFrequencyID({});
        payment.SetVelSubmitMethodID({});
    });
}

HRESULT FileAndPayRulesDataSync::SynchronizePayrollItems() {
    for (CCPayItem& item : EdListViewIter<CCPayItem>(GetPayItemListPtr())) {
        if (!item.IsValid() || !item.IsLiabilityItem()) continue;
        if (SUCCEEDED(item.ValidatePaymentTemplate(item.GetPaymentTemplate()))) continue;
        RETURN_IF_FAILED(WriteLocked(item, kPayrollItemLocked, [&] { item.SetupPaymentTemplate(); }));
    }
    return S_OK;
}
