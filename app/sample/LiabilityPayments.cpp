#include "app/sample/Aspects.h"
#include "app/sample/Names.h"

#include <tamsel/liabilities/FilingsAndPaymentsModel.h>

#include <standin/company/TransactionEntries.h>

namespace velhost::sample {
namespace {

using standin::AddElement;
using Type = PaymentTemplateTypeType;

/// What fell due in these last days is still owed, and so overdue.
constexpr std::int32_t kDaysLeftUnpaid = 35;
/// A payment is made this many days before it is due.
constexpr std::int32_t kDaysPaidEarly = 3;
constexpr std::int32_t kMonthly = 2;
constexpr std::int32_t kQuarterly = 3;

struct Template {
    const char* name;
    PaymentTemplateFields fields;
    std::vector<const char*> items;
};

std::vector<Template> Templates() {
    const RecordNumber treasury = Named<CName>(kTreasury);
    const RecordNumber state = Named<CName>(kStateAgency);
    const auto rules = [](RecordNumber vendor, const char* id, const char* frequency, const char* method) {
        return PaymentTemplateFields{.type = Type::RulesDefined,
                                     .vendor = vendor,
                                     .rulesTemplateId = id,
                                     .rulesFrequencyId = frequency,
                                     .rulesSubmitMethodId = method};
    };
    return {
        {"Federal 941",
         rules(treasury, "FED-941", "FED-MONTHLY", kEPaySubmitMethodId),
         {kFederalWithholding, kSocialSecurityEmployee, kSocialSecurityCompany, kMedicareEmployee,
          kMedicareCompany}},
        {"Federal 940", rules(treasury, "FED-940", "FED-FUTA-QUARTERLY", "CHECK"), {kFederalUnemployment}},
        {"California withholding", rules(state, "CA-PIT", "CA-QUARTERLY", "CHECK"), {kStateWithholding}},
        {"California unemployment", rules(state, "CA-UI", "CA-UI-QUARTERLY", "CHECK"), {kStateUnemployment}},
        {"Health insurance",
         {.type = Type::UserDefined,
          .vendor = Named<CName>(kHealthInsurer),
          .agencyAccountNumber = "55120",
          .userFrequency = kMonthly,
          .userScheduleNumber = 10},
         {kHealthInsurance}},
        {"State retirement savings",
         {.type = Type::UserDefined,
          .vendor = Named<CName>(kRetirementProgram),
          .agencyAccountNumber = "R-20418",
          .userFrequency = kQuarterly,
          .userScheduleNumber = 15},
         {kStateRetirement}},
    };
}

void Require(const Util::Status& status) {
    if (status.Failed()) throw std::runtime_error(status.Reason());
}

/// Pays what is owed of a payment, as its template says: electronically or by check.
void Pay(UpcomingPayment& payment, RecordNumber bank) {
    std::vector<standin::ItemLine> lines;
    for (const auto& [item, amounts] : payment.GetPayItemMap())
        if (!amounts.unmatched.IsZero()) lines.push_back({.item = item, .amount = amounts.unmatched});
    if (lines.empty()) return;
    const bool isEPayment = payment.IsEPayment();
    const DateType32 due = payment.GetShownDueDate();
    standin::Record(standin::LiabilityCheck{.payee = payment.GetPayableTo().GetRecNum(),
                                            .date = DateSub(due, kDaysPaidEarly),
                                            .lines = std::move(lines),
                                            .periodBegin = payment.GetShownBeginAccrualDate(),
                                            .periodEnd = payment.GetShownEndAccrualDate(),
                                            .bankAccount = bank,
                                            .paymentTemplate = payment.GetPaymentTemplate().GetRecNum(),
                                            .periodDescription = payment.GetPeriod(),
                                            .isEPayment = isEPayment,
                                            .settlementDate = isEPayment ? due : DateType32(),
                                            .view = isEPayment ? TVIEW_EFPLIABCHECK : TVIEW_LIABCHECK});
}

}  // namespace

void AddPaymentTemplates(const Plan& /*plan*/) {
    for (const Template& paymentTemplate : Templates()) {
        const CPaymentTemplate added =
            AddElement<CPaymentTemplate>(paymentTemplate.name, paymentTemplate.fields);
        for (const char* name : paymentTemplate.items) {
            CCPayItem item(Named<CCPayItem>(name));
            item.SetPaymentTemplate(added);
            Require(item.Save());
        }
    }
}

void AddLiabilityPayments(const Plan& plan) {
    const RecordNumber bank = Named<CAccnt>(kChecking);
    FilingsAndPaymentsModel model;
    model.InitializeUpcomingPayments({}, {}, {});
    // Paid oldest first, each check against what the ones before have left.
    for (UpcomingPayment* payment : model.GetUpcomingPayments())
        if (payment->GetShownDueDate() < DateSub(plan.today, kDaysLeftUnpaid)) Pay(*payment, bank);
}

}  // namespace velhost::sample
