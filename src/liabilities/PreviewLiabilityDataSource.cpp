#include <tamsel/fileandpay/PaymentAdapters.h>
#include <tamsel/liabilities/PreviewLiabilityDataSource.h>

#include <velquin/base/Clock.h>
#include <velquin/base/Strings.h>
#include <velquin/company/CCPayItem.h>
#include <velquin/payroll/ServiceFeatures.h>

#include <algorithm>
#include <map>

namespace {

constexpr std::size_t kLongestPeriodText = 100;

/// The payments of user-defined templates that may go on one check: to one payee, in one year.
Util::TString GroupKey(const UpcomingPayment& payment) {
    const CPaymentTemplate& paymentTemplate = payment.GetPaymentTemplate();
    const RecordNumber vendor = paymentTemplate.GetVendor().GetRecNum();
    const Util::TString payee = vendor != 0 ? Util::FormatString("%d", vendor) : Util::TString();
    const int beginYear = payment.GetPreferredBeginAccrualDate().GetYear();
    const int endYear = payment.GetPreferredEndAccrualDate().GetYear();
    Util::TString key =
        Util::FormatString("%s#%s#%02d#%02d", paymentTemplate.GetAgencyAccountNumber().c_str(), payee.c_str(),
                           beginYear, endYear);
    if (payee.IsEmpty() || beginYear != endYear)
        key = Util::FormatString("%s#%s", key.c_str(), paymentTemplate.GetName().c_str());
    return key;
}

/// The quarter, or the year, by which a payment made for the template is matched with what is owed.
std::int32_t MatchingPeriodOf(DateType32 date, const UpcomingPayment& payment) {
    return payment.GetPaymentTemplate().GetPeriodKind() == PaymentPeriodKind::Quarter ? DateToQuarter(date)
                                                                                      : date.GetYear();
}

/// The payments of user-defined templates that one check pays, and the period that each template's payments
/// among them cover.
struct CheckGroup {
    /// The first and the last day, by payment template.
    using Periods = std::map<RecordNumber, std::pair<DateType32, DateType32>>;

    UpcomingPayment* check;
    Periods periodOfTemplate;

    /// One check pays the payment too just when their periods touch, so that no period between them is paid
    /// too; when they lie in one period of matching, so that every part of the check is matched with its own
    /// period and none is left over for a period that was not ticked; and when each template's payments
    /// cover the whole of the check's period, as the check's lines of a template are matched with its
    /// payments in all of it.
    bool CanJoin(const UpcomingPayment& payment) const {
        const DateType32 begin =
            std::min(check->GetPreferredBeginAccrualDate(), payment.GetPreferredBeginAccrualDate());
        const DateType32 end =
            std::max(check->GetPreferredEndAccrualDate(), payment.GetPreferredEndAccrualDate());
        const bool touch =
            payment.GetPreferredBeginAccrualDate() <= DateAdd(check->GetPreferredEndAccrualDate(), 1) &&
            check->GetPreferredBeginAccrualDate() <= DateAdd(payment.GetPreferredEndAccrualDate(), 1);
        if (!touch || MatchingPeriodOf(begin, *check) != MatchingPeriodOf(end, *check) ||
            MatchingPeriodOf(begin, payment) != MatchingPeriodOf(end, payment))
            return false;
        Periods joined = periodOfTemplate;
        Cover(joined, payment);
        return std::ranges::all_of(joined, [&](const auto& covered) {
            return covered.second.first == begin && covered.second.second == end;
        });
    }

    void Join(UpcomingPayment& payment) {
        *check += payment;
        Cover(periodOfTemplate, payment);
    }

    static void Cover(Periods& periods, const UpcomingPayment& payment) {
        const DateType32 begin = payment.GetPreferredBeginAccrualDate();
        const DateType32 end = payment.GetPreferredEndAccrualDate();
        const auto [covered, added] =
            periods.try_emplace(payment.GetPaymentTemplate().GetRecNum(), begin, end);
        if (added) return;
        covered->second.first = std::min(covered->second.first, begin);
        covered->second.second = std::max(covered->second.second, end);
    }
};

/// The agencies' ids of the items that a check pays, for the agencies to know the company by.
void AddLiabAgencyIDToMemo(TargType& source, const CCPayItem& item) {
    const Util::TString id = item.GetAgencyID();
    const Util::TString memo = source.GetMemo();
    if (id.IsEmpty() || std::string_view(memo.c_str()).find(id.c_str()) != std::string_view::npos) return;
    source.SetStrMemo(memo.IsEmpty() ? id : memo + ", " + id);
}

}  // namespace

PreviewLiabilityDataSource::PreviewLiabilityDataSource(IFilingsAndPaymentsModel* model,
                                                       std::vector<UpcomingPayment*> payments, CAccnt account)
    : m_model(model), m_account(std::move(account)) {
    GroupUpcomingPayments(payments);
    m_totalToPreview = static_cast<std::int32_t>(m_grouped.size());
}

PreviewLiabilityDataSource::~PreviewLiabilityDataSource() = default;

void PreviewLiabilityDataSource::GroupUpcomingPayments(const std::vector<UpcomingPayment*>& payments) {
    std::map<Util::TString, std::vector<CheckGroup>> groups;
    for (const UpcomingPayment* payment : payments) {
        if (!payment || !payment->IsChecked()) continue;
        auto copy = std::make_unique<UpcomingPayment>(*payment);
        if (!copy->GetPaymentTemplate().IsUserDefined()) {
            m_grouped.push_back(std::move(copy));
            continue;
        }
        std::vector<CheckGroup>& ofKey = groups[GroupKey(*copy)];
        const auto group =
            std::ranges::find_if(ofKey, [&copy](const CheckGroup& group) { return group.CanJoin(*copy); });
        if (group != ofKey.end()) {
            group->Join(*copy);
        } else {
            CheckGroup started{copy.get(), {}};
            CheckGroup::Cover(started.periodOfTemplate, *copy);
            ofKey.push_back(std::move(started));
            m_grouped.push_back(std::move(copy));
        }
    }
}

bool PreviewLiabilityDataSource::OnGetData() { return GetEdit() && GetCurrentPaymentForPreview(GetEdit()); }

bool PreviewLiabilityDataSource::OnNext(std::int16_t* /*result*/) {
    m_movedOn = true;
    IncrementSource();
    return m_position < static_cast<std::int32_t>(m_grouped.size());
}

void PreviewLiabilityDataSource::SetTotalCount() {
    if (m_model)
        m_totalToPreview += static_cast<std::int32_t>(
            std::ranges::count_if(m_grouped, [](const auto& payment) { return payment->IsChecked(); }));
}

void PreviewLiabilityDataSource::IncrementSource() {
    ++m_position;
    ++m_currentNumber;
}

void PreviewLiabilityDataSource::DecrementSource() {
    if (m_position == 0) return;
    --m_position;
    --m_currentNumber;
}

bool PreviewLiabilityDataSource::GetCurrentPaymentForPreview(TEditTag* edit) {
    const auto count = static_cast<std::int32_t>(m_grouped.size());
    while (m_position < count && !m_grouped[m_position]->IsChecked()) ++m_position;
    if (m_position >= count) return false;
    UpcomingPayment& payment = *m_grouped[m_position];
    m_current = &payment;
    const CName payee = payment.GetPayableTo();

    TEditClearBuffer(edit);
    FillTEditBuffer(edit, TVIEW_LIABCHECK);
    TransTag& check = edit->transaction;
    MasterType& master = check.GetMaster();
    check.Source().SetAllAmounts(refBalEmptyDollar());
    check.Source().SetThruDate(payment.GetShownEndAccrualDate());
    master.SetAccrualPeriodBeginDate(payment.GetShownBeginAccrualDate());
    master.SetPaymentTemplate(payment.GetPaymentTemplate());
    master.SetPaymentPeriodDescription(
        Util::TString(std::string(payment.GetPeriod().c_str()).substr(0, kLongestPeriodText).c_str()));

    // A check on paper is not settled: that its rules would also take an e-payment does not make it one.
    const std::vector<Util::TString> methods = payment.GetActiveSubmitMethodIDList();
    if (payment.IsEPayment() &&
        std::ranges::find(methods, Util::TString(kEPaySubmitMethodId)) != methods.end()) {
        DateType32 settlement;
        payment.GetSubmitMethod(kEPaySubmitMethodId).GetDefaultSettlementDate(settlement);
        master.SetSettlementDate(settlement);
    }

    // Every line pays through the day that the check does.
    BalType total;
    for (const auto& [item, amounts] : payment.GetPayItemMap()) {
        // An item that is paid already has nothing on this check.
        if (amounts.unmatched.IsEmpty() || amounts.unmatched.IsZero()) continue;
        const CCPayItem payItem(item);
        total = BalSubtract(total, amounts.unmatched);
        check.AddTarget({.payItem = item,
                         .account = payItem.GetLiabilityAccount().GetRecNum(),
                         .thruDate = payment.GetShownEndAccrualDate(),
                         .amount = amounts.unmatched});
        AddLiabAgencyIDToMemo(check.Source(), payItem);
    }
    check.Source().SetAllAmounts(total);
    edit->flags |= TEditTag::kPreview;
    // What was paid already may cover more than is owed: then the check pays nothing.
    if (total.IsPositive()) return true;

    edit->flags |= TEditTag::kPayment;
    check.Source().SetCleared(ClearedState::NotCleared);
    check.Source().SetToBePrinted(true);
    master.SetDate(GetSystemDate());
    check.Source().SetAccount(m_account);
    check.Source().SetName(payee);
    master.Data().name = payee.GetRecNum();
    CheckFillAddr(edit);
    MaybeGetNextDoc(edit);
    if (!payee.GetNoteOrAccNum().IsEmpty()) check.Source().SetStrMemo(payee.GetNoteOrAccNum());
    master.SetIsEfePayment(payment.IsEPayment() && IsActiveEFileAndPay());
    return true;
}
