#include "liabilities/FakeRules.h"

#include "fileandpay/FakeObjects.h"

#include <velquin/component/rules/RulesInfo.h>

using namespace standin;

namespace {

FakeRules* s_rules = nullptr;

using RulesTemplate =
    Idle<IRulesPaymentTemplate,
         Idle<IRulesPaymentTemplate2, ComObject<IRulesPaymentTemplate, IRulesPaymentTemplate2>>>;
using Period = Idle<IPaymentPeriod2>;
using RulesInfoObject = ComObject<IRulesInfo, IPaymentRulesInfo2, IPaymentRulesInfo3>;

_com_ptr_t<RulesTemplate> TemplateOf(const std::string& id) {
    return Make<RulesTemplate>(
        Record<IRulesPaymentTemplate>{
            .PaymentTemplateID = id, .IsValid = true, .Description = "Rules " + id, .AgencyID = "AG-" + id},
        Record<IRulesPaymentTemplate2>{.MustSubmitWithForm = id.starts_with("E"),
                                       .FormSubmittedWith = "F-" + id});
}

std::string MonthText(DateType32 date) { return std::string(DateToIsoString(date).c_str()).substr(0, 7); }

_com_ptr_t<Period> PeriodOf(const Record<IPaymentPeriodRequest>& request) {
    Record<IPaymentPeriod2> period{.RequestType = request.RequestType};
    const DateType32 day = request.AccrualDate.Day();
    if (request.PaymentTemplateID == "UNKNOWN" || day.IsZero()) return Make<Period>(period);

    const DateType32 monthEnd = MonthToDate(DateToMonth(day), PeriodDay::Last);
    period.RulesPeriodBegin = ComDate(MonthToDate(DateToMonth(day), PeriodDay::First));
    period.RulesPeriodEnd = ComDate(monthEnd);
    period.RulesDueDate = ComDate(DateAdd(monthEnd, 15), 17);
    period.RulesUIString = MonthText(day);

    const std::int32_t quarter = DateToQuarter(day);
    const DateType32 quarterEnd = QuarterToDate(quarter, PeriodDay::Last);
    period.PreferredPeriodBegin = ComDate(QuarterToDate(quarter, PeriodDay::First));
    period.PreferredPeriodEnd = ComDate(quarterEnd);
    period.PreferredDueDate = ComDate(MonthToDate(DateToMonth(quarterEnd) + 1, PeriodDay::Last), 12, 30);
    period.PreferredUIString = "Q" + std::to_string(quarter % 4 + 1) + " " + std::to_string(day.GetYear());
    return Make<Period>(period);
}

struct RulesInfo : Idle<IRulesInfo, Idle<IPaymentRulesInfo2, Idle<IPaymentRulesInfo3, RulesInfoObject>>> {
    HRESULT raw_GetPaymentPeriod(IPaymentPeriodRequest* request, IPaymentPeriod2** period) override {
        return Answer(period, [&] {
            const Record<IPaymentPeriodRequest>& asked = RecordOf(request);
            if (s_rules) ++s_rules->periodRequests[asked.PaymentTemplateID];
            return PeriodOf(asked);
        });
    }
    HRESULT raw_GetPaymentTemplate(BSTR id, IRulesPaymentTemplate** payment) override {
        return Answer(payment, [&] { return TemplateOf(TextOf(id)); });
    }
    HRESULT raw_GetPaymentTemplate2(BSTR id, IRulesPaymentTemplate2** payment) override {
        return Answer(payment, [&] { return TemplateOf(TextOf(id)); });
    }
    HRESULT raw_GetAgency(BSTR id, IAgency** agency) override {
        return Answer(agency, [&] {
            return MakeObject(
                Record<IAgency>{.AgencyID = TextOf(id), .JurisdictionID = "US", .Name = "Treasury"});
        });
    }
};

}  // namespace

FakeRules::FakeRules() {
    s_rules = this;
    CoInitialize();
    RegisterComClass(CLSID_RulesList, [] { return MakeRulesList(); });
    RegisterComClass(CLSID_RulesInfo, [] { return Make<RulesInfo>()->Unknown(); });
    RegisterComClass(CLSID_PaymentPeriodRequest,
                     [] { return MakeObject(Record<IPaymentPeriodRequest>())->Unknown(); });
}

FakeRules::~FakeRules() {
    CoUninitialize();
    s_rules = nullptr;
}
