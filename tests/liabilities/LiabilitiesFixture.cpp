#include "liabilities/LiabilitiesFixture.h"

#include <standin/company/Lists.h>
#include <velquin/component/RulesEnums.h>

#include <algorithm>

using standin::AddElement;

LiabilitiesTest::LiabilitiesTest()
    : federal(AddTemplate("Federal 941", {.type = PaymentTemplateTypeType::RulesDefined,
                                          .vendor = agency,
                                          .rulesTemplateId = "FED-941",
                                          .rulesFrequencyId = "FED-MONTHLY",
                                          .rulesSubmitMethodId = "CHECK"})),
      insurer(AddElement<CName>("Healthy Co", {.type = NameType::Vendor}).GetRecNum()),
      insurance(AddItem("Health Insurance", {.type = PayItemType::Deduction, .taxAuthority = insurer})),
      insuranceTemplate(
          AddTemplate("Health Insurance", {.type = PaymentTemplateTypeType::UserDefined,
                                           .vendor = insurer,
                                           .userFrequency = FileAndPayUserFrequencyType::Quarterly,
                                           .userScheduleNumber = 31})) {
    UseTemplate(withholding, federal);
    UseTemplate(companyTax, federal);
    UseTemplate(insurance, insuranceTemplate);
}

RecordNumber LiabilitiesTest::AddTemplate(const char* name, const PaymentTemplateFields& fields) {
    return AddElement<CPaymentTemplate>(name, fields).GetRecNum();
}

void LiabilitiesTest::UseTemplate(RecordNumber item, RecordNumber paymentTemplate) {
    CCPayItem payItem(item);
    payItem.SetPaymentTemplate(CPaymentTemplate(paymentTemplate));
    if (payItem.Save().Failed()) throw std::runtime_error("cannot save the payroll item");
}

std::unique_ptr<FilingsAndPaymentsModel> BuiltModel() {
    auto model = std::make_unique<FilingsAndPaymentsModel>();
    model->InitializeUpcomingPayments({}, {}, {});
    return model;
}

namespace {

Shown ShownOf(const UpcomingPayment& payment) {
    return {payment.GetPaymentName(),         payment.GetShownBeginAccrualDate(),
            payment.GetShownEndAccrualDate(), payment.GetShownDueDate(),
            payment.GetAmountDue(),           payment.GetNetAmountDue()};
}

}  // namespace

std::vector<Shown> ShownPayments(IFilingsAndPaymentsModel* model) {
    std::unique_ptr<FilingsAndPaymentsModel> fresh;
    if (!model) model = (fresh = BuiltModel()).get();
    std::vector<Shown> shown;
    for (const UpcomingPayment* payment : model->GetUpcomingPayments()) shown.push_back(ShownOf(*payment));
    return shown;
}

ModelHeld HeldBy(IFilingsAndPaymentsModel* model) {
    std::unique_ptr<FilingsAndPaymentsModel> fresh;
    if (!model) model = (fresh = BuiltModel()).get();
    ModelHeld held{{}, model->HasInvalidPaymentTemplates(), model->HasPaymentTemplatesWithNoSchedule()};
    for (const UpcomingPayment* payment : model->GetUpcomingPayments()) {
        std::vector<ItemHeld> items;
        for (const auto& [item, amounts] : payment->GetPayItemMapCopy())
            items.push_back({item, amounts.owed, amounts.unmatched, amounts.wageBase});
        // The rules' dates of a payment that follows the preferred schedule are those of its first line.
        const CPaymentTemplate& paymentTemplate = payment->GetPaymentTemplate();
        const bool isPreferred = paymentTemplate.IsUserDefined() || paymentTemplate.UsesPreferredDates();
        std::vector<TransPtrType> lines;
        for (const TargInfo& line : payment->GetTargetsForReportCopy()) lines.push_back(line.target);
        std::ranges::sort(lines);
        std::vector<AppliedHeld> applied;
        for (const LiabilitiesPaid* paid : payment->GetAppliedLiabPaidVectorCopy())
            applied.push_back({paid->targetRecNum, paid->amount, paid->AppliedTo(payment)});
        held.payments.push_back(
            {ShownOf(*payment), payment->GetPayableTo().GetName(), payment->GetPeriod(),
             isPreferred ? payment->GetPreferredDueDateDateTime() : payment->GetDueDateDateTime(),
             payment->GetLatestTxnDate(), std::move(items), std::move(lines), std::move(applied)});
    }
    return held;
}

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << shown.name << " " << DateToIsoString(shown.begin) << ".." << DateToIsoString(shown.end) << " due "
         << DateToIsoString(shown.due) << " " << Money2Str(shown.amountDue) << " net "
         << Money2Str(shown.net);
}

void PrintTo(const ItemHeld& item, std::ostream* out) {
    *out << "item " << item.item << " owes " << Money2Str(item.owed) << ", unmatched "
         << Money2Str(item.unmatched) << ", wage base " << Money2Str(item.wageBase) << ";";
}

void PrintTo(const Held& held, std::ostream* out) {
    PrintTo(held.shown, out);
    *out << " to " << held.payee << " for " << held.period << " due at " << held.dueTime << ", latest "
         << DateToIsoString(held.latest) << ";";
    for (const ItemHeld& item : held.items) {
        *out << " ";
        PrintTo(item, out);
    }
    *out << " lines";
    for (const TransPtrType line : held.lines) *out << " " << line;
    *out << "; paid by";
    for (const AppliedHeld& paid : held.applied)
        *out << " " << paid.line << " (" << Money2Str(paid.applied) << " of " << Money2Str(paid.amount)
             << ")";
}

void PrintTo(const ModelHeld& held, std::ostream* out) {
    *out << (held.hasInvalidTemplates ? "invalid templates, " : "")
         << (held.hasTemplatesWithoutSchedule ? "templates without schedule, " : "") << held.payments.size()
         << " payments:";
    for (const Held& payment : held.payments) {
        *out << "\n  ";
        PrintTo(payment, out);
    }
}
