#include "component/rules/RulesObjects.h"
#include "component/rules/Schedules.h"

#include <velquin/base/Clock.h>

namespace standin::rules {
namespace {

using namespace Rules;
using RequestType = FileAndPayPaymentPeriodRequestType::PaymentPeriodRequestTypeEnum;

/// The period's texts follow its dates.
template <class Interface>
class PeriodObject : public ComObject<Interface> {
public:
    using ComObject<Interface>::ComObject;

    HRESULT raw_FixupUIString() override {
        return Perform([&] { Fixup(this->Fields()); });
    }

private:
    static void Fixup(Record<IPaymentPeriod>& period) {
        period.UIString = Period{period.FromAccrualDate.Day(), period.ToAccrualDate.Day(), {}}.Text();
    }
    static void Fixup(Record<IPaymentPeriod2>& period) {
        period.RulesUIString = Period{period.RulesPeriodBegin.Day(), period.RulesPeriodEnd.Day(), {}}.Text();
        period.PreferredUIString =
            Period{period.PreferredPeriodBegin.Day(), period.PreferredPeriodEnd.Day(), {}}.Text();
    }
};

const PaymentTemplate& TemplateNamed(const std::string& id) {
    return Find(TheSampleRules().paymentTemplates, id);
}

const PaymentTemplate* TemplateOrNone(const std::string& id) {
    const auto& templates = TheSampleRules().paymentTemplates;
    const auto found = templates.find(id);
    return found == templates.end() ? nullptr : &found->second;
}

const Frequency& FrequencyOf(const PaymentTemplate& payment, const std::string& asked) {
    const Frequency* frequency =
        payment.FrequencyNamed(asked.empty() ? payment.Template().DefaultPaymentFrequencyID : asked);
    if (!frequency) throw _com_error(E_INVALIDARG);
    return *frequency;
}

_com_ptr_t<IPaymentFrequency> MakeFrequency(const Frequency& frequency) {
    return MakeObject(frequency.records);
}

_com_ptr_t<IPaymentReason> MakeReason(const std::string& code) {
    return MakeObject(Find(TheSampleRules().paymentReasons, code));
}

/// A settlement day is a business day, and the earliest is the one by which a payment sent today arrives.
class SubmitMethodObject : public ComObject<ISubmitMethod, ISubmitMethod2, ISubmitMethod3, ISubmitMethod4> {
public:
    explicit SubmitMethodObject(const SubmitMethod& method) : ComObject(method.records), m_method(method) {
        Fields<ISubmitMethod>().Today = ComDate(GetSystemDate());
    }

    HRESULT raw_GetActivePaymentReasonCodeList(IRulesList** codes) override {
        return Answer(codes, [&] { return m_method.reasons; });
    }
    HRESULT raw_GetPaymentReason(BSTR code, IPaymentReason** reason) override {
        return Answer(reason, [&] { return MakeReason(TextOf(code)); });
    }
    HRESULT raw_GetTaxIDToAllowNegativesList(IRulesList** taxIds) override {
        return Answer(taxIds, [&] { return m_method.negativeTaxIds; });
    }
    HRESULT raw_ValidateSettlementDate(DATE date, VARIANT_BOOL* valid) override {
        return Answer(valid, [&] {
            const DateType32 day = ComDate(date).Day();
            return !day.IsZero() && day >= Earliest() && Calendar().IsBusinessDay(day);
        });
    }
    HRESULT raw_GetDefaultSettlementDate(DATE* date) override {
        return Answer(date, [&] { return ComDate(Earliest()); });
    }
    HRESULT raw_ValidSettlementDateExists(VARIANT_BOOL* exists) override {
        return Answer(exists, [] { return true; });
    }

private:
    BusinessCalendar Calendar() const {
        return CalendarOf(TemplateOrNone(m_method.Method().PaymentTemplateID));
    }

    DateType32 Earliest() {
        const DateType32 today = Fields<ISubmitMethod>().Today.Day();
        const BusinessCalendar calendar = Calendar();
        const std::int32_t offset = m_method.Method().SendByOffset;
        return offset > 0 ? calendar.After(today, offset) : calendar.OnOrAfter(today);
    }

    const SubmitMethod& m_method;
};

_com_ptr_t<SubmitMethodObject> MakeSubmitMethod(const PaymentTemplate& payment, const std::string& type) {
    const SubmitMethod* method = payment.SubmitMethodNamed(type);
    if (!method) throw _com_error(E_INVALIDARG);
    return Make<SubmitMethodObject>(*method);
}

/// Answers for whichever template its id names, which the host may change.
class PaymentTemplateObject
    : public ComObject<IRulesPaymentTemplate, IRulesPaymentTemplate2, IRulesPaymentTemplate3> {
public:
    explicit PaymentTemplateObject(const PaymentTemplate& payment) : ComObject(payment.records) {}

    HRESULT raw_GetPaymentPeriod(IPaymentPeriodRequest* request, IPaymentPeriod** period) override {
        return Answer(period, [&] { return MakePaymentPeriod(AnswerRequest(request).one); });
    }
    HRESULT raw_GetLawIDList(IRulesList** ids) override {
        return Answer(ids, [&] { return Data().laws; });
    }
    HRESULT raw_GetActivePaymentFrequencyIDList(IRulesList** ids) override {
        return Answer(ids, [&] {
            Texts frequencies;
            for (const Frequency& frequency : Data().frequencies) frequencies.push_back(frequency.Id());
            return frequencies;
        });
    }
    HRESULT raw_GetActiveSubmitMethodIDList(IRulesList** ids) override {
        return Answer(ids, [&] {
            Texts methods;
            for (const SubmitMethod& method : Data().submitMethods)
                methods.push_back(method.Method().SubmitMethodType);
            return methods;
        });
    }
    HRESULT raw_GetPaymentFrequency(BSTR id, IPaymentFrequency** frequency) override {
        return Answer(frequency, [&] { return MakeFrequency(FrequencyOf(Data(), RequiredText(id))); });
    }
    HRESULT raw_GetSubmitMethod(BSTR id, ISubmitMethod** method) override {
        return Answer(method, [&] { return MakeSubmitMethod(Data(), TextOf(id)); });
    }
    HRESULT raw_GetSubmitMethod3(BSTR id, ISubmitMethod3** method) override {
        return Answer(method, [&] { return MakeSubmitMethod(Data(), TextOf(id)); });
    }
    HRESULT raw_GetHolidayList(IRulesList** holidays) override {
        return Answer(holidays, [&] {
            const int year = GetSystemDate().GetYear();
            Texts texts;
            for (const int each : {year, year + 1})
                for (const auto& [day, name] : CalendarOf(&Data()).HolidaysOf(each))
                    texts.push_back(std::string(DateToString(day, YearFormat::Long).View()) + " " + name);
            return texts;
        });
    }

private:
    const PaymentTemplate& Data() { return TemplateNamed(Fields().PaymentTemplateID); }

    static std::string RequiredText(BSTR text) {
        std::string value = TextOf(text);
        if (value.empty()) throw _com_error(E_INVALIDARG);
        return value;
    }
};

}  // namespace

PeriodAnswer AnswerRequest(IPaymentPeriodRequest* request) {
    const Record<IPaymentPeriodRequest>& asked = RecordOf(request);
    const DateType32 accrual = asked.AccrualDate.Day();
    const RequestType type = asked.RequestType;
    if (accrual.IsZero() || type == RequestType::None) throw _com_error(E_INVALIDARG);

    PeriodAnswer answer;
    answer.both.RequestType = type;
    const PaymentTemplate* payment = TemplateOrNone(asked.PaymentTemplateID);
    if (type == RequestType::Rules || type == RequestType::RulesAndUser) {
        if (!payment) throw _com_error(E_INVALIDARG);
        if (!asked.SubmitMethodId.empty() && !payment->SubmitMethodNamed(asked.SubmitMethodId))
            throw _com_error(E_INVALIDARG);
        const Period period =
            RulesPeriod(FrequencyOf(*payment, asked.FrequencyId), accrual, CalendarOf(payment));
        answer.both.RulesPeriodBegin = period.begin;
        answer.both.RulesPeriodEnd = period.end;
        answer.both.RulesDueDate = period.due;
        answer.both.RulesUIString = period.Text();
        answer.one = {.DueDate = period.due,
                      .FromAccrualDate = period.begin,
                      .ToAccrualDate = period.end,
                      .UIString = period.Text()};
    }
    if (type == RequestType::User || type == RequestType::RulesAndUser) {
        const UserSchedule schedule{.frequency = asked.UserFrequency,
                                    .anchor = asked.UserScheduleDate.Day(),
                                    .daysAfter = asked.UserScheduleNum,
                                    .rolling = asked.DateRollingPreference};
        const Period period = UserPeriod(schedule, accrual, CalendarOf(payment));
        answer.both.PreferredPeriodBegin = period.begin;
        answer.both.PreferredPeriodEnd = period.end;
        answer.both.PreferredDueDate = period.due;
        answer.both.PreferredUIString = period.Text();
        if (type == RequestType::User)
            answer.one = {.DueDate = period.due,
                          .FromAccrualDate = period.begin,
                          .ToAccrualDate = period.end,
                          .UIString = period.Text()};
    }
    return answer;
}

_com_ptr_t<IPaymentPeriod> MakePaymentPeriod(Record<IPaymentPeriod> record) {
    return Make<PeriodObject<IPaymentPeriod>>(std::move(record));
}

_com_ptr_t<IPaymentPeriod2> MakePaymentPeriod2(Record<IPaymentPeriod2> record) {
    return Make<PeriodObject<IPaymentPeriod2>>(std::move(record));
}

template <class Interface>
_com_ptr_t<Interface> MakePaymentTemplate(const std::string& id) {
    return Make<PaymentTemplateObject>(TemplateNamed(id));
}
template _com_ptr_t<IRulesPaymentTemplate> MakePaymentTemplate(const std::string& id);
template _com_ptr_t<IRulesPaymentTemplate2> MakePaymentTemplate(const std::string& id);
template _com_ptr_t<IRulesPaymentTemplate3> MakePaymentTemplate(const std::string& id);

}  // namespace standin::rules
