#include "app/Errors.h"
#include "app/sample/Aspects.h"

#include <tamsel/liabilities/EFPStatusStringMap.h>

#include <standin/payroll/FileAndPayService.h>
#include <standin/payroll/TaxForms.h>
#include <velquin/base/Strings.h>
#include <velquin/payroll/BusinessObjects.h>
#include <velquin/payroll/PayrollForms.h>
#include <velquin/windows/CFile.h>

namespace velhost::sample {
namespace {

constexpr const char* kQuarterlyForm = "FED-941";
/// The same form in the catalogue of the forms that the application fills in.
constexpr const char* kSavedForm = "941";
constexpr int kMonthsInQuarter = 3;
/// Counted from the newest filing: the agency turned this one down.
constexpr std::size_t kRejected = 2;

RecordNumber TemplateOf(const char* rulesId) {
    std::vector<VelPayrollTaxFormTemplate> forms;
    VelBusinessObjectFactory::GetVelPayrollTaxFormTemplateBusinessObject().GetCollection(forms);
    for (const VelPayrollTaxFormTemplate& form : forms)
        if (form.GetFormTemplateRulesId() == rulesId) return form.GetID();
    throw Failure("the sample has no form template " + std::string(rulesId));
}

/// As the application keeps a filed form: a PDF file in the form's folder.
void SaveCopy(const char* formId, DateType32 filed) {
    const Util::TString path = TaxFormDataManager::GetTaxFormHistoryDirectoryForForm(formId, true) +
                               Util::FormatString("\\%04d%02d%02d_%s.pdf", filed.GetYear(), filed.GetMonth(),
                                                  filed.GetDay(), formId);
    CFile(path.c_str(), CFile::Mode::Replace)
        .Write(Util::FormatString("%%PDF-1.4\n%% Form %s\n", formId).View());
}

}  // namespace

void AddEFiledForms(const Plan& /*plan*/) {
    std::vector<VelPayrollTaxForm> forms;
    if (FAILED(VelBusinessObjectFactory::GetVelPayrollTaxFormBusinessObject().GetCollection(forms)))
        throw Failure("the filed tax forms cannot be read");
    const RecordNumber quarterly = TemplateOf(kQuarterlyForm);
    const LiabilityPayment::EFPStatusStringMap::InterfaceConstantStrings status;
    for (std::size_t index = 0; index < forms.size(); ++index) {
        VelPayrollTaxForm::Fields form = forms[index].GetFields();
        const std::size_t newest = forms.size() - 1 - index;
        form.formTemplate = quarterly;
        // The first day of the quarter's first month.
        const DateType32 endMonth = CreateDate(1, form.periodEnd.GetMonth(), form.periodEnd.GetYear());
        form.periodBegin = DateAddMonths(endMonth, -(kMonthsInQuarter - 1));
        form.confirmationCode =
            Util::FormatString("EF%04d%02d", form.periodEnd.GetYear(), form.periodEnd.GetMonth());
        form.status = newest == 0           ? status.efeSubmit
                      : newest == kRejected ? status.agencyReject
                                            : status.agencyAck;
        form.agencyAckNumber =
            form.status == status.agencyAck ? standin::AgencyAckNumberFor(form.id) : Util::TString();
        form.message = newest == kRejected ? "The totals of the quarter do not match the deposits." : "";
        Require(standin::SaveTaxForm(form));
        SaveCopy(kSavedForm, form.filedOn);
    }
}

}  // namespace velhost::sample
