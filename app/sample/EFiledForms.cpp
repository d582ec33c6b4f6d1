#include "app/sample/Aspects.h"

#include <standin/payroll/FileAndPayService.h>
#include <velquin/base/Strings.h>
#include <velquin/payroll/EFiledForms.h>
#include <velquin/payroll/TaxFormTemplates.h>
#include <velquin/payroll/TaxForms.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace velhost::sample {
namespace {

constexpr const char* kQuarterlyForm = "FED-941";
/// The same form in the catalogue of forms that the application fills in.
constexpr const char* kSavedForm = "941";
constexpr int kMonthsInQuarter = 3;
/// A quarter's form is filed this many days after the quarter.
constexpr int kDaysToFile = 25;
/// Counted from the newest quarter: the agency turned this one down.
constexpr std::size_t kRejected = 2;

RecordNumber TemplateOf(const char* rulesId) {
    std::vector<VelPayrollTaxFormTemplate> forms;
    VelBusinessObjectFactory::GetVelPayrollTaxFormTemplateBusinessObject().GetCollection(forms);
    for (const VelPayrollTaxFormTemplate& form : forms)
        if (form.GetFormTemplateRulesId() == rulesId) return form.GetID();
    throw std::runtime_error("the sample has no form template " + std::string(rulesId));
}

/// As the application keeps a filed form: a PDF file in the form's folder.
void SaveCopy(const char* formId, DateType32 filed) {
    std::string folder = TaxFormDataManager::GetTaxFormHistoryDirectoryForForm(formId, true).c_str();
    std::ranges::replace(folder, '\\', '/');
    const Util::TString name =
        Util::FormatString("%04d%02d%02d_%s.pdf", filed.GetYear(), filed.GetMonth(), filed.GetDay(), formId);
    std::ofstream(std::filesystem::path(folder) / name.c_str()) << "%PDF-1.4\n% Form " << formId << "\n";
}

std::int64_t SecondsOf(DateType32 date) {
    const std::chrono::sys_days day{std::chrono::year(date.GetYear()) / date.GetMonth() / date.GetDay()};
    constexpr std::int64_t kNoon = 12 * 3600;
    return std::chrono::duration_cast<std::chrono::seconds>(day.time_since_epoch()).count() + kNoon;
}

}  // namespace

void AddEFiledForms(const Plan& plan) {
    const RecordNumber form = TemplateOf(kQuarterlyForm);
    // The quarters that ended after the first payroll and were filed by today, newest first.
    struct Quarter {
        DateType32 begin;
        DateType32 end;
    };
    std::vector<Quarter> quarters;
    const int thisQuarter = (plan.today.GetMonth() - 1) / kMonthsInQuarter * kMonthsInQuarter + 1;
    for (DateType32 begin =
             DateAddMonths(CreateDate(1, thisQuarter, plan.today.GetYear()), -kMonthsInQuarter);
         begin >= plan.PayDate(0); begin = DateAddMonths(begin, -kMonthsInQuarter)) {
        const DateType32 end = DateSub(DateAddMonths(begin, kMonthsInQuarter), 1);
        if (DateAdd(end, kDaysToFile) <= plan.today) quarters.push_back({begin, end});
    }
    // The oldest was filed first.
    for (std::size_t newest = quarters.size(); newest-- > 0;) {
        const Quarter& quarter = quarters[newest];
        const RecordNumber filing =
            standin::AddEFiledForm({.formTemplate = form,
                                    .periodBegin = quarter.begin,
                                    .periodEnd = quarter.end,
                                    .filedAt = SecondsOf(DateAdd(quarter.end, kDaysToFile)),
                                    .status = "EFESubmit",
                                    .confirmationCode = Util::FormatString(
                                        "EF%04d%02d", quarter.end.GetYear(), quarter.end.GetMonth())});
        if (filing == 0) throw std::runtime_error("an e-filing could not be kept");
        SaveCopy(kSavedForm, DateAdd(quarter.end, kDaysToFile));
        if (newest == kRejected)
            standin::AnswerEFiledForm(filing, "AgencyReject", {},
                                      "The totals of the quarter do not match the deposits.");
        else if (newest > 0)
            standin::AnswerEFiledForm(filing, "AgencyAck", standin::AgencyAckNumberFor(filing), {});
    }
}

}  // namespace velhost::sample
