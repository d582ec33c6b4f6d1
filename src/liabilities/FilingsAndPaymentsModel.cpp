/*
 * Holds the payments owed and the payments made for a span of dates, and tells its listeners when
 * they change. The first InitializeUpcomingPayments stores the request and calls Build, which has
 * the line list fill both collections and then matches them. Notices about changed lists,
 * transactions or service status lead to a new build, a new matching or just a new notification.
 * The payment rows handed out are pointers into the model's own data, which is why a rebuild
 * retires the old objects instead of deleting them.
 */
#include "liabilities/LiabilityFacts.h"
#include "liabilities/LiabilityTxList.h"
#include "liabilities/RulesPaymentTemplate.h"

#include <tamsel/fileandpay/FileAndPayComFacade.h>
#include <tamsel/fileandpay/FileAndPayRulesDataSync.h>
#include <tamsel/fileandpay/FileAndPayVersionManager.h>
#include <tamsel/fileandpay/RulesInfoAdapters.h>
#include <tamsel/frame/UsageTracking.h>

#include <velquin/base/Clock.h>
#include <velquin/base/Log.h>
#include <velquin/base/Strings.h>
#include <velquin/company/CCPayItem.h>
#include <velquin/company/EdListViewIter.h>
#include <velquin/payroll/PayrollStatus.h>
#include <velquin/payroll/ServiceFeatures.h>

#include <algorithm>

// A test date takes the place of the system date only when it is set and is a legal date.
DateType32 GetPayrollToday() {
    const DateType32 testDate = GetPayrollTestDate();
    return !testDate.IsZero() && LegalDate(testDate) ? testDate : GetSystemDate();
}

namespace {

using Code = CNotifyDataTransChanged::Code;

/// The line says that it comes from its caller.
void DumpLine(const Util::TString& text, Util::SourceLocation where = Util::SourceLocation::current()) {
    Util::Ops::MessageFunctor(Util::LogLevel::Trace, Util::LogEvent::Dump, {"scheduledliabilities", where})(
        "%s", text.c_str());
}

Util::TString DumpDate(DateType32 date) { return DateToString(date, YearFormat::Preferred); }

}  // namespace

FilingsAndPaymentsModel::FilingsAndPaymentsModel() : m_txList(std::make_unique<LiabilityTxList>(*this)) {
    // COM runs for as long as the version manager lives.
    FileAndPayVersionManager::GetInstance();
    FileAndPayRulesDataSync::GetInstance().SynchronizeData();
}

// The line list goes first, because it works on the model's collections, which CleanUpData then
// empties.
FilingsAndPaymentsModel::~FilingsAndPaymentsModel() {
    m_txList.reset();
    CleanUpData();
}

// Only the first call uses the filter and the dates. Later calls tell the listeners again and
// return the failure kept from the last build or from following changes since.
HRESULT FilingsAndPaymentsModel::InitializeUpcomingPayments(Util::TString filter, DateType32 start,
                                                            DateType32 end) {
    HRESULT result = S_OK;
    if (!m_built) {
        // The request is stored because Rebuild has no arguments of its own and reads the same
        // filter and dates again.
        m_request = BuildRequest{.filter = std::move(filter), .start = start, .end = end};
        result = Build();
    }
    NotifyAll();
    return FAILED(result) ? result : m_failure;
}

HRESULT FilingsAndPaymentsModel::Build() {
    // While this is set, Rebuild and the payroll update notice do nothing, so a notice that
    // arrives during the build cannot start another one.
    m_initializing = true;
    // The rows of a listener that is not listening may still point at what a build before this one made.
    RetireData();
    m_invalidPaymentTemplates = false;
    m_templatesWithoutSchedule = false;
    // Both dates are needed. If either is zero, the other is ignored too and the default span is
    // used.
    if (!m_request->start.IsZero() && !m_request->end.IsZero()) {
        m_startDate = m_request->start;
        m_endDate = m_request->end;
    } else {
        CalculatePayrollDates();
    }
    // The old list is closed and the remembered service feature dropped before reading, so the new
    // build does not go by what the last one found.
    m_txList->CloseList();
    m_restrictionsApply = DoRestrictionsApply();
    m_txList->ForgetServiceFeature();
    const HRESULT result =
        m_txList->BuildTxList(m_startDate, m_endDate, &m_payments, &m_paidRecords, m_request->filter);
    // Built again as its lists changed, the model fails as a first build does.
    m_failure = result;
    // Matching also follows a failed build, over whatever lines were read.
    MatchLiabOwedWithLiabPaid();
    m_initializing = false;
    NotifyAll();
    // Set after a failed build as well, so the next InitializeUpcomingPayments reports the failure
    // instead of building again.
    m_built = true;
    return result;
}

void FilingsAndPaymentsModel::Rebuild() {
    // Before its owner first asks, the model has nothing to follow.
    if (!m_built || m_initializing) return;
    // The build reads the lines afresh, so changes noted so far are covered by it.
    m_txListChanged = false;
    Build();
    NotifyAll();
}

// Keeps the first failure, since later ones may only follow from it. Raising the flag makes the
// next End notice match again and tell the listeners.
void FilingsAndPaymentsModel::FailFollowing(HRESULT failure) {
    if (SUCCEEDED(m_failure)) m_failure = failure;
    m_txListChanged = true;
}

// The default span begins one year before the start of the previous quarter and has no practical
// end. For May 15, 2024 the previous quarter starts on January 1, 2024, so the span starts on
// January 1, 2023.
void FilingsAndPaymentsModel::CalculatePayrollDates() {
    m_startDate = QuarterToDate(DateToQuarter(GetPayrollToday()) - 1, PeriodDay::First);
    SameDayLastYear(&m_startDate);
    m_endDate = HighDate();
}

// The payments and paid records in use are plain pointers that the model owns, so they are deleted
// one by one. The rows only point at the payments and are just cleared.
void FilingsAndPaymentsModel::CleanUpData() {
    for (const auto& [key, payment] : m_payments) delete payment;
    m_payments.clear();
    for (LiabilitiesPaid* paid : m_paidRecords) delete paid;
    m_paidRecords.clear();
    m_rows.clear();
    m_retiredPayments.clear();
    m_retiredPaidRecords.clear();
}

// Hands each object over to the retired ones and empties the collections at once, so no object has
// two owners. The rows are cleared because they point at payments no longer in use.
void FilingsAndPaymentsModel::RetireData() {
    for (const auto& [key, payment] : m_payments) Retire(payment);
    m_payments.clear();
    for (LiabilitiesPaid* paid : m_paidRecords) Retire(paid);
    m_paidRecords.clear();
    m_rows.clear();
}

void FilingsAndPaymentsModel::Retire(UpcomingPayment* payment) { m_retiredPayments.emplace_back(payment); }

void FilingsAndPaymentsModel::Retire(LiabilitiesPaid* paid) { m_retiredPaidRecords.emplace_back(paid); }

// A strict order, as the sort requires: payments with the same due date and payee name compare
// false both ways.
bool FilingsAndPaymentsModel::Compare(const UpcomingPayment* left, const UpcomingPayment* right) {
    // By the due date of the schedule that each follows: a user-defined template has no other.
    if (left->GetShownDueDate() != right->GetShownDueDate())
        return left->GetShownDueDate() < right->GetShownDueDate();
    return Util::CompareStrings(left->GetPayableTo().GetName(), right->GetPayableTo().GetName()) < 0;
}

void FilingsAndPaymentsModel::GetAllUpcomingPayments(bool includeZero) {
    m_rows.clear();
    for (const auto& [key, payment] : m_payments) {
        if (!payment) continue;
        const BalType net = payment->GetNetAmountDue();
        // Zero amounts are shown on request, but a payment with a negative net amount is left out
        // either way.
        if (includeZero ? !net.IsNegative() : net.IsPositive()) m_rows.push_back(payment);
    }
    std::ranges::sort(m_rows, Compare);
}

// Reads the rows anew on each call, leaving out settled payments, and makes their links to paid
// records point at the current ones.
std::vector<UpcomingPayment*> FilingsAndPaymentsModel::GetUpcomingPayments() {
    GetAllUpcomingPayments(false);
    std::map<TransPtrType, LiabilitiesPaid*> current;
    // For a repeated line number, emplace keeps the first record.
    for (LiabilitiesPaid* paid : m_paidRecords) current.emplace(paid->targetRecNum, paid);
    // The link is taken by reference, so the assignment changes the payment's own list. A link
    // whose line number is no longer current stays as it is.
    for (UpcomingPayment* payment : m_rows)
        for (LiabilitiesPaid*& applied : payment->GetAppliedLiabPaidVector())
            if (const auto found = current.find(applied->targetRecNum); found != current.end())
                applied = found->second;
    return m_rows;
}

std::vector<UpcomingPayment*> FilingsAndPaymentsModel::GetPendingPayments(Util::TString filter) {
    std::vector<UpcomingPayment*> pending;
    // An empty filter returns nothing. The search below would otherwise find it in every name.
    if (filter.IsEmpty()) return pending;
    // A payment matches when the filter occurs anywhere in its name, with the same upper and lower
    // case.
    for (UpcomingPayment* payment : GetUpcomingPayments())
        if (std::string_view(payment->GetPaymentName().c_str()).find(filter.c_str()) !=
                std::string_view::npos &&
            payment->GetNetAmountDue().IsPositive())
            pending.push_back(payment);
    return pending;
}

PayrollCenter::Status FilingsAndPaymentsModel::GetStatus() {
    using PayrollCenter::Status;
    Status status = Status::NothingPressing;
    const DateType32 today = GetPayrollToday();
    for (const UpcomingPayment* payment : GetUpcomingPayments()) {
        if (!payment) continue;
        const DateType32 due = payment->GetShownDueDate();
        // Overdue is the most pressing answer, so the first such payment decides. One due today is
        // only noted and the search goes on.
        if (due < today) return Status::Overdue;
        if (due == today) status = Status::Due;
    }
    return status;
}

// The model keeps a plain pointer, so a listener must detach before it is destroyed. There is no
// check for duplicates: one attached twice is told twice, and each detach removes one entry.
void FilingsAndPaymentsModel::AttachListener(FilingsAndPaymentsListener* listener) {
    m_listeners.push_back(listener);
    SendTrackingEvent(kPayrollUsageEvent, "FILING_AND_PAYMENTSMODEL", "ATTACHLISTENER", "NONE", "");
}

void FilingsAndPaymentsModel::DetachListener(FilingsAndPaymentsListener* listener) {
    if (const auto found = std::ranges::find(m_listeners, listener); found != m_listeners.end())
        m_listeners.erase(found);
}

void FilingsAndPaymentsModel::NotifyAll() {
    // A listener may detach itself meanwhile, so the end is read anew each time.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t index = 0; index < m_listeners.size(); ++index)
        m_listeners[index]->OnFilingsAndPaymentsChanged(this);
}

void FilingsAndPaymentsModel::HandleSchedLiabDataChanges() {
    // Set when something changed since the transaction notice began. Otherwise the present
    // matching still holds and the listeners are not disturbed.
    if (!m_txListChanged) return;
    MatchLiabOwedWithLiabPaid();
    NotifyAll();
}

// Dumps the lines as read, before matching, and FollowUpTest dumps them afterwards. The difference
// between the two shows what the matching did.
void FilingsAndPaymentsModel::Test() {
    CalculatePayrollDates();
    m_txList->BuildTxList(m_startDate, m_endDate, &m_payments, &m_paidRecords, {});
    Dump();
}

void FilingsAndPaymentsModel::FollowUpTest() {
    MatchLiabOwedWithLiabPaid();
    Dump();
}

bool FilingsAndPaymentsModel::IncludeTarget(const CCPayItem& item, DateType32 date,
                                            std::uint8_t majorPayItem) const {
    // Uses the restrictions as they stood at the last build, so all lines of one build are judged
    // alike. A change of service status rebuilds the model to refresh them.
    return item.IsLiabilityItemForScheduledLiabs(date, majorPayItem, m_restrictionsApply);
}

bool FilingsAndPaymentsModel::IsTargetALiabOwedTarget(const TargType* line) {
    switch (line->GetViewType()) {
        case TVIEW_PAYCHECK:
        case TVIEW_BEGINBALCHECK:
        case TVIEW_REFUNDCHECK: return true;
        // An adjustment counts as owed when its amount is zero or negative: -25 is owed, 25 is
        // not.
        case TVIEW_LIABADJUST: return !line->GetAmount().IsPositive();
        default: return false;
    }
}

void FilingsAndPaymentsModel::OnNotify(const CNotifyDataEdListElement* change) {
    if (!change || !change->list) return;
    // The lines are filed under their items' templates and those templates' periods, so they are read
    // again: a line could not be found under its new key to take it out.
    if (change->list->GetType() == EdListTypeType::PayItem ||
        change->list->GetType() == EdListTypeType::PaymentTemplate)
        Rebuild();
}

void FilingsAndPaymentsModel::OnNotify(const CNotifyDataTransChanged* change) {
    if (!change) return;
    // Lowering the flag at the start means that the matching End reacts only to changes made in
    // between.
    if (change->code == Code::Begin || change->code == Code::BeginBatch) m_txListChanged = false;
    if (change->code == Code::End || change->code == Code::EndBatch) HandleSchedLiabDataChanges();
}

void FilingsAndPaymentsModel::OnNotify(const CNotifyPayrollSvcStatusChange* /*change*/) {
    // Whether the service's restrictions apply, and whether the company may e-pay, decide which lines count
    // and the periods that they are filed under.
    Rebuild();
}

void FilingsAndPaymentsModel::OnNotify(const CUpdatePayrollCalled* /*update*/) {
    if (m_initializing || !m_built) return;
    // The listeners are told without new reading or matching. With the flag lowered, a later End
    // does not repeat this unless something changes again.
    m_txListChanged = false;
    NotifyAll();
}

// Makes a payment for a template and date with nothing owed on it. It is not added to the model:
// the caller owns the result and has to delete it. Null is returned when the period cannot be
// found.
UpcomingPayment* FilingsAndPaymentsModel::GetEmptyUpcomingPayment(Util::TString rulesTemplateId,
                                                                  DateType32 date) {
    auto upcoming = std::make_unique<UpcomingPayment>();
    // The template list is refreshed first, so that the search below sees its current entries.
    EdListRefreshList(GetPaymentTemplateListPtr());
    CPaymentTemplate payment;
    for (const CPaymentTemplate& candidate : EdListViewIter<CPaymentTemplate>())
        if (Util::EqualIgnoringCase(candidate.GetRulesPaymentTemplateID(), rulesTemplateId)) {
            payment = candidate;
            break;
        }
    upcoming->SetPaymentTemplate(payment);
    upcoming->SetPayableTo(payment.GetVendor());

    // The period follows from the template, its filing frequency, its submit method and the
    // accrual date together, so all four are set before the request is made.
    IPaymentPeriodRequestAdapter request;
    request.SetRequestType(FileAndPayPaymentPeriodRequestType::Rules);
    request.SetFrequencyId(payment.GetRulesFrequencyID());
    request.SetSubmitMethodId(payment.GetVelSubmitMethodID());
    request.SetPaymentTemplateID(payment.GetRulesPaymentTemplateID());
    request.SetAccrualDate(date);
    HRESULT asked = S_OK;
    // The outcome comes back through the second argument, so the period may be used only after
    // that has been tested.
    const IPaymentPeriod2Adapter period = m_txList->AskPaymentPeriod(request, asked);
    // A payment without its period and due date would be none to pay.
    if (FAILED(asked)) return nullptr;

    IRulesPaymentTemplateAdapter rules = RulesPaymentTemplate(rulesTemplateId);
    upcoming->SetActiveSubmitMethodIDList(ActiveSubmitMethods(rules));
    upcoming->SetPaymentName(rules.GetDescription());

    upcoming->SetBeginAccrualDate(period.GetRulesPeriodBegin());
    upcoming->SetEndAccrualDate(period.GetRulesPeriodEnd());
    upcoming->SetDueDate(period.GetRulesDueDate());
    upcoming->SetDueDateDateTime(period.GetRulesDueDateDateTime());
    upcoming->SetLatestTxnDate(date);
    upcoming->SetPeriod(period.GetRulesUIString());

    EdListRefreshList(GetPayItemListPtr());
    // Each pay item of the template gets an entry with default amounts, so the payment lists its
    // items although none of them owes anything.
    for (const CCPayItem& item : EdListViewIter<CCPayItem>())
        if (item.GetPaymentTemplate().GetRulesPaymentTemplateID() == rulesTemplateId)
            upcoming->GetPayItemMap().emplace(item.GetRecNum(), UpcomingPayment::PayItemAmounts{});
    // Until here the local owner frees the payment on an early return.
    return upcoming.release();
}

// Writes one line per payment and one per paid record to the trace log. AmtDue is the amount
// before matching and AmtTTL what matching left of it. The groups with slashes give a pay item's
// record number, owed amount, unmatched amount and wage base. T lists the owed lines and PT the
// paid lines applied.
void FilingsAndPaymentsModel::Dump() {
    DumpLine("Liabilities Owed");
    for (const auto& [key, payment] : m_payments) {
        Util::TString line = Util::FormatString("DueDt=%s", DumpDate(key.dueDate).c_str());
        line += Util::FormatString(
            "AS=%s AE=%s LatestTxn=%s AmtDue=%s AmtTTL=%s Vend=%s  ",
            DumpDate(payment->GetBeginAccrualDate()).c_str(), DumpDate(payment->GetEndAccrualDate()).c_str(),
            DumpDate(payment->GetLatestTxnDate()).c_str(), Money2Str(payment->GetAmountDue()).c_str(),
            Money2Str(payment->GetNetAmountDue()).c_str(), payment->GetPayableTo().GetName().c_str());
        for (const auto& [item, amounts] : payment->GetPayItemMap())
            line +=
                Util::FormatString("%d/%s/%s/%s ", item, Money2Str(amounts.owed).c_str(),
                                   Money2Str(amounts.unmatched).c_str(), Money2Str(amounts.wageBase).c_str());
        line += " T:";
        for (const TargInfo& owed : payment->GetTargetsForReport())
            line += Util::FormatString("%u ", owed.target);
        line += " PT:";
        for (const LiabilitiesPaid* paid : payment->GetAppliedLiabPaidVector())
            line += Util::FormatString("%u ", paid->targetRecNum);
        DumpLine(line);
    }
    DumpLine("Liabilities Paid");
    for (const LiabilitiesPaid* paid : m_paidRecords)
        DumpLine(Util::FormatString("PayDate: %s Targ: %d PayItem: %3.3d Name: %s Amount: %s ",
                                    DumpDate(paid->payrollEffectiveDate).c_str(),
                                    static_cast<std::int32_t>(paid->targetRecNum), paid->payItemRecNum,
                                    paid->name.GetName().c_str(), Money2Str(paid->amount).c_str()));
    DumpLine(Util::TString(std::string(79, '=')));
}
