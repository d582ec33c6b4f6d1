#include "liabilities/LiabilitiesFixture.h"

#include <standin/company/Lists.h>
#include <velquin/component/RulesEnums.h>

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

std::vector<Shown> ShownPayments(IFilingsAndPaymentsModel* model) {
    std::unique_ptr<FilingsAndPaymentsModel> fresh;
    if (!model) model = (fresh = BuiltModel()).get();
    std::vector<Shown> shown;
    for (const UpcomingPayment* payment : model->GetUpcomingPayments())
        shown.push_back({payment->GetPaymentName(), payment->GetShownBeginAccrualDate(),
                         payment->GetShownEndAccrualDate(), payment->GetShownDueDate(),
                         payment->GetAmountDue(), payment->GetNetAmountDue()});
    return shown;
}

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << shown.name << " " << DateToIsoString(shown.begin) << ".." << DateToIsoString(shown.end) << " due "
         << DateToIsoString(shown.due) << " " << Money2Str(shown.amountDue) << " net "
         << Money2Str(shown.net);
}
