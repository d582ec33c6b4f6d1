/*
 * Keeps the payments still owed and the records of those made in step with the payroll lines of a
 * date range. BuildTxList selects the payroll items whose template has a valid schedule and opens
 * the list; ProcessTarget then either files a line under its template and period dates or makes it
 * a paid record. A later change takes the old line out and files the new one, with m_linesHeld
 * counting what a payment's sums cannot tell. BuildTxList has to run first, since it stores the
 * pointers to both collections, which must stay alive while changes are followed.
 */
#include "liabilities/LiabilityTxList.h"

#include "liabilities/LiabilityFacts.h"
#include "liabilities/RulesPaymentTemplate.h"

#include <tamsel/fileandpay/FileAndPayComFacade.h>
#include <tamsel/fileandpay/RulesInfoAdapters.h>

#include <velquin/base/Log.h>
#include <velquin/base/Strings.h>
#include <velquin/company/CCPayItem.h>
#include <velquin/company/EdListViewIter.h>
#include <velquin/company/MasterType.h>
#include <velquin/payroll/ServiceFeatures.h>

#include <algorithm>

namespace {

constexpr Util::LogChannel kLog{"scheduledliabilities", Util::LogLevel::Error, Util::LogEvent::General};

using Model = FilingsAndPaymentsModel;
using RequestType = FileAndPayPaymentPeriodRequestType::PaymentPeriodRequestTypeEnum;

// One set of views serves owed and paying lines alike; which of the two a line is gets asked line
// by line in ProcessTarget.
constexpr TViewBitset kScheduledLiabilityViews{TVIEW_PAYCHECK,   TVIEW_LIABCHECK,  TVIEW_BEGINBALCHECK,
                                               TVIEW_LIABADJUST, TVIEW_CARRYOVER,  TVIEW_EFPLIABCHECK,
                                               TVIEW_PRIORPMT,   TVIEW_REFUNDCHECK};

bool IsComWorking() { return FileAndPayComFacade::GetInstance().IsComWorking(); }

/// The number that the text of the effective date and then the template's record number spell.
std::uint64_t CacheKey(RecordNumber paymentTemplate, DateType32 date) {
    // Year 2030, month 4, day 9 gives 20300409. A four-digit year makes this eight digits, so the
    // date and the record number that follows it cannot run into each other.
    const std::uint64_t day = date.GetYear() * 10000ULL + date.GetMonth() * 100ULL + date.GetDay();
    // Only a damaged file has such a number, and its sign would end the text.
    if (paymentTemplate < 0) return day;
    // Finds the power of ten just above the record number: 42 gives 100, and 10 gives 100 too
    // because the comparison includes equality. Starting at 10 leaves one digit for record number
    // 0, which keeps its key apart from the bare date returned for a negative number.
    std::uint64_t scale = 10;
    while (scale <= static_cast<std::uint64_t>(paymentTemplate)) scale *= 10;
    // With day 20300409 and template 42 the key is 2030040942.
    return day * scale + static_cast<std::uint64_t>(paymentTemplate);
}

BalType Owed(const TargType* line) { return BalNegate(line->GetAmount()); }

}  // namespace

PeriodDates PeriodDates::Of(const IPaymentPeriod2Adapter& period, const CPaymentTemplate& payment) {
    // The same question decides in CreateUpcomingPaymentForTarget whether the preferred dates are
    // stored, so the dates in the key agree with those that the payment shows. A template that is
    // both rules-defined and on a preferred schedule is keyed by the preferred dates alone.
    if (FollowsPreferredSchedule(payment))
        return {period.GetPreferredPeriodBegin(), period.GetPreferredPeriodEnd(),
                period.GetPreferredDueDate()};
    return {period.GetRulesPeriodBegin(), period.GetRulesPeriodEnd(), period.GetRulesDueDate()};
}

Model::LiabilityTxList::~LiabilityTxList() {
    // Closed here and not left to the base's destructor: during this body the overrides still
    // belong to this class and its maps still exist, and afterwards neither holds.
    CloseList();
    m_periodCache.clear();
}

HRESULT Model::LiabilityTxList::BuildTxList(DateType32 start, DateType32 end, Payments* payments,
                                            PaidRecords* paidRecords, const Util::TString& filter) {
    // Without the rules component the build succeeds with nothing filed, and returns before the
    // pointers are checked or stored.
    if (!IsComWorking()) return S_OK;
    if (!payments || !paidRecords) return E_FAIL;
    m_payments = payments;
    m_paidRecords = paidRecords;

    // The item and template lists are both refreshed before the loop, because the choice of items
    // reads each item's template and the state of its schedule.
    EdListTag* const items = GetPayItemListPtr();
    TCritType criteria;
    criteria.payItems.emplace();
    EdListRefreshList(items);
    EdListRefreshList(GetPaymentTemplateListPtr());
    for (const CCPayItem& item : EdListViewIter<CCPayItem>(items)) {
        const CPaymentTemplate payment = item.GetPaymentTemplate();
        // The filter comes before the flags below as well, so a build for one template does not
        // report another template's missing or invalid schedule.
        if (!filter.IsEmpty() && payment.GetRulesPaymentTemplateID() != filter) continue;
        // Only a valid schedule gets the item's lines into the list. A template that is set up but
        // unscheduled, or scheduled but invalid, merely raises a flag on the model, and one that
        // is neither scheduled nor set up is passed over silently. The flags are raised here and
        // not lowered.
        if (payment.IsScheduled() && payment.HasValidSchedule())
            criteria.payItems->SetBitN(item.GetRecNum());
        else if (!payment.IsScheduled() && payment.IsSetUp())
            m_model.SetPaymentTemplatesNoSchedule(true);
        else if (payment.IsScheduled())
            m_model.SetInvalidPaymentTemplates(true);
    }
    // Record number 0 is kept out of the selection even if the loop has set its bit.
    criteria.payItems->ClearBitN(0);
    criteria.dateKind = TCritType::DateKind::PayrollEffectiveDate;
    criteria.from = start;
    criteria.to = end;
    criteria.detail = TCritType::Detail::Essentials;
    criteria.SetView(kScheduledLiabilityViews);

    // What later lines asked may no longer be what the templates' schedules give.
    m_periodCache.clear();
    // The counts start from nothing, so the payments handed in should hold no lines yet: a line
    // filed earlier would have no count here, and taking it out would upset the counts of the
    // others. The failure is reset before the list opens because filing lines may set it.
    m_linesHeld.clear();
    m_askFailure = S_OK;
    const HRESULT result = OpenList(criteria);
    m_periodCache.clear();
    // A line whose period could not be asked is missing from the payments.
    return FAILED(result) ? result : m_askFailure;
}

void Model::LiabilityTxList::OnListRefreshed() { m_model.InitializeUpcomingPayments({}, {}, {}); }

void Model::LiabilityTxList::OnListOutOfDate() { m_model.Rebuild(); }

void Model::LiabilityTxList::OnLineAdded(const TxListChange* change) {
    if (change) ProcessTarget(change->newLine);
    PassOnAskFailure();
}

void Model::LiabilityTxList::OnLineRemoved(const TxListChange* change) {
    if (change) RemoveTarget(change->oldLine);
    PassOnAskFailure();
}

void Model::LiabilityTxList::OnLineChanged(const TxListChange* change) {
    FollowChange(change);
    PassOnAskFailure();
}

// The first failure stays in m_askFailure until the next BuildTxList resets it, so every later
// change that arrives passes it on again, even one whose own questions succeed.
void Model::LiabilityTxList::PassOnAskFailure() {
    // A line that could not be filed or taken out leaves the payments short or wrong. A build reports it
    // itself.
    if (FAILED(m_askFailure) && !m_model.m_initializing) m_model.FailFollowing(m_askFailure);
}

void Model::LiabilityTxList::FollowChange(const TxListChange* change) {
    if (!change || !IsComWorking() || !change->oldLine || !change->newLine) return;
    if (change->oldLine->GetViewType() != change->newLine->GetViewType()) return;
    // An adjustment whose sign turned was owed and now pays, or the other way round.
    if (IsTargetALiabOwedTarget(change->oldLine) != IsTargetALiabOwedTarget(change->newLine)) {
        // Owed and paid lines live in different collections, and the handlers below each work on
        // one of them. Here the line must leave one and enter the other, and ProcessTarget also
        // checks that the new line still counts.
        RemoveTarget(change->oldLine);
        ProcessTarget(change->newLine);
        return;
    }
    if (IsTargetALiabOwedTarget(change->newLine))
        OnLiabOwedTargetChanged(change->oldLine, change->newLine);
    else
        OnLiabPaidTargetChanged(change->oldLine, change->newLine);
}

bool Model::LiabilityTxList::Counts(const TargType* line) const {
    return m_model.IncludeTarget(line->GetPayItem(), line->GetPayrollEffectiveDate(),
                                 line->GetMajorPayItem());
}

bool Model::LiabilityTxList::ProcessTarget(const TargType* line) {
    if (!line || !IsComWorking() || !Counts(line)) return false;
    const bool changed =
        IsTargetALiabOwedTarget(line) ? ProcessLiabOwedTarget(line) : ProcessLiabPaidTarget(line);
    if (changed) m_model.SetTxListChanged(true);
    return changed;
}

bool Model::LiabilityTxList::RemoveTarget(const TargType* line) {
    // Whatever the line was filed as goes, even when it would not count now.
    if (!line || !IsComWorking()) return false;
    // The single | makes both removals run. With || a line found among the payments would end the
    // search, and a paid record of the same line would stay.
    const bool changed = RemoveLiabOwedTarget(line) | RemoveLiabPaidTarget(line);
    if (changed) m_model.SetTxListChanged(true);
    return changed;
}

void Model::LiabilityTxList::OnLiabOwedTargetChanged(const TargType* oldLine, const TargType* newLine) {
    if (!oldLine || !newLine) return;
    // Taken out of where it was filed and filed again: its amount, wage base, date or item may have changed,
    // and any of them changes what its payment shows.
    bool changed = RemoveLiabOwedTarget(oldLine);
    // The call stands left of || so that the new line is filed even when the removal has already
    // set `changed`; the other way round, it would be skipped and the line lost.
    if (Counts(newLine)) changed = ProcessLiabOwedTarget(newLine) || changed;
    if (changed) m_model.SetTxListChanged(true);
}

void Model::LiabilityTxList::OnLiabPaidTargetChanged(const TargType* oldLine, const TargType* newLine) {
    if (!oldLine || !newLine) return;
    // A line that no longer counts pays nothing any more.
    bool changed = RemoveLiabPaidTarget(oldLine);
    // As for owed lines, the call comes before `changed` so that the new record is made after a
    // successful removal.
    if (Counts(newLine)) changed = ProcessLiabPaidTarget(newLine) || changed;
    if (changed) m_model.SetTxListChanged(true);
}

// Builds the record completely before touching the collection. The amount is negated as for owed
// lines, while the accrual period and the template come from the transaction's header and not from
// the line's item.
bool Model::LiabilityTxList::ProcessLiabPaidTarget(const TargType* line) {
    if (!line) return false;
    auto paid = std::make_unique<LiabilitiesPaid>(LiabilitiesPaid{
        .targetRecNum = line->GetRecNum(),
        .viewType = line->GetViewType(),
        .transactionRecNum = line->GetTransRecNum(),
        .payrollEffectiveDate = line->GetPayrollEffectiveDate(),
        .transactionDate = line->GetDate(),
        .payItemRecNum = line->GetPayItem().GetRecNum(),
        .amount = BalNegate(line->GetAmount()),
        .majorPayItem = line->GetMajorPayItem(),
        .name = line->GetTransactionName(),
    });
    const MasterType header(line->GetTransRecNum(), line->GetViewType());
    const DateType32 begin = header.GetAccrualPeriodBeginDate();
    // A zero in any one part makes the date unusable: a month and year with day 0 falls back to
    // the beginning of the year of the line's payroll effective date.
    const bool isWhole = begin.GetDay() != 0 && begin.GetMonth() != 0 && begin.GetYear() != 0;
    paid->accrualPeriodBegin = isWhole ? begin : BeginningOfYear(line->GetPayrollEffectiveDate());
    paid->hasNoPaymentTemplate = header.GetPaymentTemplate().GetRecNum() == 0;

    // An earlier record of this line goes first, so a line that is reported twice leaves one
    // record and its payment is not counted double.
    RemoveLiabPaidTarget(line);
    if (m_paidRecords->contains(paid.get())) return false;
    // The collection holds plain pointers, so ownership passes to it here. On the early return
    // above, the unique_ptr frees the record instead.
    m_paidRecords->insert(paid.release());
    return true;
}

bool Model::LiabilityTxList::RemoveLiabPaidTarget(const TargType* line) {
    if (!line) return false;
    // Searches by the line's record number, not by the collection's own order, so the record is
    // found even when the line's dates or amount differ from those it was made with.
    const auto found = std::ranges::find(*m_paidRecords, line->GetRecNum(), &LiabilitiesPaid::targetRecNum);
    if (found == m_paidRecords->end()) return false;
    // The pointer is read before the erase, which invalidates the iterator, and the record is then
    // handed to the model instead of being deleted here.
    LiabilitiesPaid* const paid = *found;
    m_paidRecords->erase(found);
    m_model.Retire(paid);
    return true;
}

// The answer outlives a build: it is asked again only after ForgetServiceFeature. It affects the
// submit method in the request, and through it the periods that the rules may give.
bool Model::LiabilityTxList::CanEPay() {
    if (!m_serviceFeatureAsked) m_serviceFeature = IsFeatureAvailable(FSFeature::EFileAndPay);
    m_serviceFeatureAsked = true;
    return m_serviceFeature;
}

void Model::LiabilityTxList::FillPaymentPeriodRequest(const TargType* line,
                                                      IPaymentPeriodRequestAdapter& request) {
    const CPaymentTemplate payment = line->GetPayItem().GetPaymentTemplate();
    if (payment.IsRulesDefined()) {
        request.SetRequestType(RequestType::Rules);
        request.SetFrequencyId(payment.GetRulesFrequencyID());
        request.SetSubmitMethodId(payment.GetSubmitMethodIDForPeriodRequest(CanEPay()));
    }
    // Must follow the rules block, because it replaces the request type set there. A rules-defined
    // template with a preferred schedule keeps its frequency and submit method, but ends as
    // RulesAndUser if it uses preferred dates and as User if not.
    if (FollowsPreferredSchedule(payment)) {
        request.SetUserFrequency(
            static_cast<FileAndPayUserFrequencyType::UserFrequencyTypeEnum>(payment.GetUserFrequency()));
        request.SetDateRollingPreference(FileAndPayDateRollingPolicy::Backward);
        request.SetUserScheduleDate(payment.GetUserScheduleDate());
        request.SetUserScheduleNum(payment.GetUserScheduleNum());
        request.SetRequestType(payment.UsesPreferredDates() ? RequestType::RulesAndUser : RequestType::User);
    }
    request.SetPaymentTemplateID(payment.GetRulesPaymentTemplateID());
    request.SetAccrualDate(line->GetPayrollEffectiveDate());
}

IPaymentPeriod2Adapter Model::LiabilityTxList::AskPaymentPeriod(IPaymentPeriodRequestAdapter request,
                                                                HRESULT& result) {
    // The period's dates stay null, which leaves the line out.
    result = S_OK;
    try {
        IPaymentPeriod2Adapter period;
        result = FileAndPayComFacade::GetInstance().PaymentRulesInfo2AdapterInstance()->GetPaymentPeriod(
            request, period);
        return period;
    } catch (const COleException& refused) {
        // A due time that the host's date-time cannot hold, such as one before 1970.
        Util::Log(kLog)("The period of payment template \"%s\" on %s has a time that cannot be kept: %s",
                        request.GetPaymentTemplateID().c_str(),
                        DateToString(request.GetAccrualDate(), YearFormat::Preferred).c_str(),
                        _com_error(refused.m_sc).ErrorMessage());
        // The throw came before `result` was assigned, so it is still S_OK. PeriodOf therefore
        // caches this empty answer, and the line is left out without failing the build, unlike a
        // call that returns a failure code.
        return {};
    }
}

IPaymentPeriod2Adapter Model::LiabilityTxList::PeriodOf(const TargType* line) {
    // Template and effective date are enough for the key, since the request takes nothing else
    // from the line. Ten lines of one template on one day cost a single question.
    const std::uint64_t key =
        CacheKey(line->GetPayItem().GetPaymentTemplate().GetRecNum(), line->GetPayrollEffectiveDate());
    if (const auto cached = m_periodCache.find(key); cached != m_periodCache.end()) return cached->second;
    IPaymentPeriodRequestAdapter request;
    FillPaymentPeriodRequest(line, request);
    HRESULT result = S_OK;
    IPaymentPeriod2Adapter period = AskPaymentPeriod(request, result);
    // A failed question is kept, to fail the build or the model, and asked again for the next line rather
    // than answered from the cache.
    if (FAILED(result)) {
        if (SUCCEEDED(m_askFailure)) m_askFailure = result;
        return period;
    }
    return m_periodCache.emplace(key, std::move(period)).first->second;
}

std::optional<ScheduledLiabKey> Model::LiabilityTxList::KeyOf(const TargType* line) {
    const CPaymentTemplate payment = line->GetPayItem().GetPaymentTemplate();
    const PeriodDates dates = PeriodDates::Of(PeriodOf(line), payment);
    if (!dates.IsComplete()) return std::nullopt;
    // The due date is part of the key, so two lines with the same period but due on the 20th and
    // the 22nd go into two payments.
    return ScheduledLiabKey{payment.GetRecNum(), dates.begin, dates.end, dates.due};
}

bool Model::LiabilityTxList::ProcessLiabOwedTarget(const TargType* line) {
    if (!line) return false;
    const CCPayItem item = line->GetPayItem();
    const std::optional<ScheduledLiabKey> key = KeyOf(line);
    if (!key) return false;
    const auto found = m_payments->find(*key);
    UpcomingPayment* payment = nullptr;
    if (found != m_payments->end()) {
        payment = found->second;
        AddTargetToUpcomingPayment(payment, line, item);
    } else {
        // KeyOf has just asked for this line's period, so a successful answer comes from the cache
        // here and the new payment carries the dates it is keyed by.
        if (!CreateUpcomingPaymentForTarget(item, line, *key, PeriodOf(line))) return false;
        payment = m_payments->at(*key);
    }
    // Needed after both branches: TakeOut relies on the counts matching the payment's list of
    // lines, including its first line.
    File(*key, payment, line);
    return true;
}

bool Model::LiabilityTxList::CreateUpcomingPaymentForTarget(const CCPayItem& item, const TargType* line,
                                                            const ScheduledLiabKey& key,
                                                            const IPaymentPeriod2Adapter& period) {
    const CPaymentTemplate payment = item.GetPaymentTemplate();
    auto upcoming = std::make_unique<UpcomingPayment>();
    upcoming->SetAmountDue(Owed(line));
    upcoming->SetPayableTo(payment.GetVendor());
    upcoming->SetPaymentTemplate(payment);

    // A user-defined template has no rules template to ask.
    if (!payment.GetRulesPaymentTemplateID().IsEmpty()) {
        IRulesPaymentTemplateAdapter rules = RulesPaymentTemplate(payment.GetRulesPaymentTemplateID());
        upcoming->SetActiveSubmitMethodIDList(ActiveSubmitMethods(rules));
    }

    upcoming->SetPaymentName(payment.GetDisplayName(item.GetRecNum()));
    upcoming->SetLatestTxnDate(line->GetPayrollEffectiveDate());
    if (payment.IsRulesDefined()) {
        upcoming->SetBeginAccrualDate(period.GetRulesPeriodBegin());
        upcoming->SetEndAccrualDate(period.GetRulesPeriodEnd());
        upcoming->SetDueDate(period.GetRulesDueDate());
        upcoming->SetDueDateDateTime(period.GetRulesDueDateDateTime());
        upcoming->SetPeriod(period.GetRulesUIString());
    }
    // Comes after the rules' dates so that the preferred period text replaces theirs. A payment
    // with both keeps both sets of dates, and a user-defined template gets only this set.
    if (FollowsPreferredSchedule(payment)) {
        upcoming->SetPreferredBeginAccrualDate(period.GetPreferredPeriodBegin());
        upcoming->SetPreferredEndAccrualDate(period.GetPreferredPeriodEnd());
        upcoming->SetPreferredDueDate(period.GetPreferredDueDate());
        upcoming->SetPreferredDueDateDateTime(period.GetPreferredDueDateDateTime());
        upcoming->SetPeriod(period.GetPreferredUIString());
    }
    upcoming->GetPayItemMap().emplace(item.GetRecNum(),
                                      UpcomingPayment::PayItemAmounts{Owed(line), {}, line->GetWageBase()});
    upcoming->GetTargetsForReport().push_back({line->GetRecNum(), line->GetViewType()});

    // The entry is made while the unique_ptr still owns the payment, so nothing leaks if the
    // insertion throws or the key is already there. Ownership moves to the map only once the slot
    // exists.
    const auto [entry, added] = m_payments->emplace(key, nullptr);
    if (!added) return false;
    entry->second = upcoming.release();
    return true;
}

bool Model::LiabilityTxList::AddTargetToUpcomingPayment(UpcomingPayment* payment, const TargType* line,
                                                        const CCPayItem& item) {
    BalType amountDue = payment->GetAmountDue();
    BalAddPtr(&amountDue, Owed(line));
    payment->SetAmountDue(amountDue);
    // Lines can arrive in any order, so an earlier date must not replace a later one.
    payment->SetLatestTxnDate(std::max(payment->GetLatestTxnDate(), line->GetPayrollEffectiveDate()));

    UpcomingPayment::PayItemMap& amounts = payment->GetPayItemMap();
    // The total due covers all items, while owed amount and wage base are also summed per item.
    // With 300.00 due, of which 100.00 is for this item, a line owing 50.00 gives 350.00 and
    // 150.00.
    if (const auto entry = amounts.find(item.GetRecNum()); entry != amounts.end()) {
        BalAddPtr(&entry->second.owed, Owed(line));
        BalAddPtr(&entry->second.wageBase, line->GetWageBase());
    } else {
        amounts.emplace(item.GetRecNum(),
                        UpcomingPayment::PayItemAmounts{Owed(line), {}, line->GetWageBase()});
    }
    payment->GetTargetsForReport().push_back({line->GetRecNum(), line->GetViewType()});
    return true;
}

void Model::LiabilityTxList::File(const ScheduledLiabKey& key, UpcomingPayment* payment,
                                  const TargType* line) {
    LinesHeld& held = m_linesHeld[key];
    ++held.onDate[line->GetPayrollEffectiveDate()];
    ++held.ofItem[line->GetPayItem().GetRecNum()];
    if (held.oldest == 0 || line->GetRecNum() < held.oldest) {
        held.oldest = line->GetRecNum();
        payment->SetPaymentName(
            CPaymentTemplate(key.paymentTemplate).GetDisplayName(line->GetPayItem().GetRecNum()));
    }
}

// Nothing is altered until the payment, its counts and the line itself have all been found, so
// taking the same line out twice subtracts it once.
bool Model::LiabilityTxList::TakeOut(const ScheduledLiabKey& key, const TargType* line) {
    const auto found = m_payments->find(key);
    const auto held = m_linesHeld.find(key);
    if (found == m_payments->end() || !found->second || held == m_linesHeld.end()) return false;
    UpcomingPayment* const upcoming = found->second;
    const auto removed = std::erase_if(upcoming->GetTargetsForReport(), [line](const TargInfo& owed) {
        return owed.target == line->GetRecNum();
    });
    if (removed == 0) return false;

    // The line is as it was filed, so its amounts come off exactly.
    upcoming->SetAmountDue(BalSubtract(upcoming->GetAmountDue(), Owed(line)));
    const RecordNumber item = line->GetPayItem().GetRecNum();
    UpcomingPayment::PayItemMap& amounts = upcoming->GetPayItemMap();
    if (const auto entry = amounts.find(item); entry != amounts.end()) {
        entry->second.owed = BalSubtract(entry->second.owed, Owed(line));
        entry->second.wageBase = BalSubtract(entry->second.wageBase, line->GetWageBase());
        // Once the item's last line here has gone, a payment read afresh would not hold it, and the check
        // written from this one would pay it a line of nothing. Lines that are left keep it, even when they
        // come to nothing.
        if (--held->second.ofItem[item] <= 0) {
            // The count decides, not the amount: two lines of 50.00 and -50.00 leave an item at
            // nothing, yet it stays while either is there.
            held->second.ofItem.erase(item);
            amounts.erase(entry);
        }
    }
    // The last line takes the payment with it. Returning here also keeps NameAfterOldest from
    // being called with no lines, where reading the first one would be invalid.
    if (upcoming->GetTargetsForReport().empty()) {
        m_linesHeld.erase(held);
        m_payments->erase(found);
        m_model.Retire(upcoming);
        return true;
    }
    // With two lines on the 10th and one on the 17th, removing the one on the 17th moves the
    // latest date back to the 10th, while removing one from the 10th changes nothing. A single
    // stored maximum could not tell this.
    std::map<DateType32, int>& onDate = held->second.onDate;
    if (const auto date = onDate.find(line->GetPayrollEffectiveDate());
        date != onDate.end() && --date->second <= 0)
        onDate.erase(date);
    if (!onDate.empty()) upcoming->SetLatestTxnDate(onDate.rbegin()->first);
    if (line->GetRecNum() == held->second.oldest) NameAfterOldest(upcoming, key, held->second);
    return true;
}

void Model::LiabilityTxList::NameAfterOldest(UpcomingPayment* payment, const ScheduledLiabKey& key,
                                             LinesHeld& held) {
    // Only the line's record number is kept, so its item is read. A line that its own save has taken out
    // of the file meanwhile is passed over: its message has yet to come.
    std::vector<TargInfo> lines = payment->GetTargetsForReportCopy();
    std::ranges::sort(lines, {}, &TargInfo::target);
    // Kept as the oldest even if the loop passes it over for being gone from the file. When its
    // own removal arrives, TakeOut then sees the oldest line leave and names the payment again. If
    // no line can be read, the old name stays.
    held.oldest = lines.front().target;
    for (const TargInfo& owed : lines) {
        const TargType oldest(owed.target, owed.view);
        if (oldest.GetRecNum() != owed.target) continue;
        payment->SetPaymentName(
            CPaymentTemplate(key.paymentTemplate).GetDisplayName(oldest.GetPayItem().GetRecNum()));
        return;
    }
}

bool Model::LiabilityTxList::RemoveLiabOwedTarget(const TargType* line) {
    if (!line) return false;
    // Its period is the one that it was filed under: a change of the templates or of what the company may
    // pay has the model read every line again.
    const std::optional<ScheduledLiabKey> key = KeyOf(line);
    // The cache is emptied after a build, so finding the key may mean asking the rules again. If
    // that fails there is no key, the line stays in its payment, and the recorded failure reaches
    // the model through PassOnAskFailure.
    return key && TakeOut(*key, line);
}
