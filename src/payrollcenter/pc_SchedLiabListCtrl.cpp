#include "frame/UsageEvents.h"
#include "liabilities/LiabilityFacts.h"

#include <tamsel/fileandpay/FileAndPayVersionManager.h>
#include <tamsel/frame/UsageTracking.h>
#include <tamsel/payrollcenter/CDashPayLiabScheduler.h>
#include <tamsel/payrollcenter/CDashWebViewer.h>
#include <tamsel/payrollcenter/RowStatus.h>

#include <velquin/base/Resources.h>
#include <velquin/base/Strings.h>
#include <velquin/base/Xml.h>
#include <velquin/forms/FormMgr.h>
#include <velquin/forms/Messages.h>
#include <velquin/payroll/ServiceFeatures.h>
#include <velquin/payroll/Switchyard.h>
#include <velquin/windows/Modules.h>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>
#include <sstream>

namespace {

constexpr const char* kSource = "pc_SchedLiabListCtrl";
constexpr LayoutId kColumnsResource = 11431;
constexpr std::int16_t kPaneTexts = 10052;
constexpr Util::TextId kDueDateTitle{kPaneTexts, 7};
constexpr Util::TextId kDueDateAndTimeTitle{kPaneTexts, 8};
constexpr std::int16_t kReminderTexts = 10100;
constexpr Util::TextId kAddRemindersQuestion{kReminderTexts, 236};
constexpr Util::TextId kExportRemindersQuestion{kReminderTexts, 237};
constexpr std::int32_t kHoursInHalfDay = 12;

using Row = UpcomingPayment*;

Util::TString MethodOf(Row payment) {
    const std::unique_ptr<char[]> method(payment->GetUIMethod());
    return method.get();
}

Util::TString NameOf(Row payment) {
    const Util::TString name = payment->GetPaymentName();
    return name.IsEmpty() ? Util::TString("No name available") : name;
}

std::string Upper(const Util::TString& text) {
    std::string upper = text.c_str();
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return upper;
}

bool ByDueDate(Row left, Row right) { return left->GetShownDueDate() < right->GetShownDueDate(); }

bool ByteOrder(const Util::TString& left, const Util::TString& right) {
    return std::strcmp(left.c_str(), right.c_str()) < 0;
}

Util::TString DueInText(Row payment) { return FormatDueText(payment->GetShownDueDate(), GetPayrollToday()); }

/// What the reminder service is given of a row.
PayLiabilityReminderEvent ReminderOf(Row payment) {
    // A user-defined template has no other due date.
    const DateType32 due = payment->GetPaymentTemplate().IsUserDefined() ? payment->GetPreferredDueDate()
                                                                         : payment->GetDueDate();
    PayLiabilityReminderEvent event;
    event.setDueDate(Util::FormatString("%02d/%02d/%d", due.GetMonth(), due.GetDay(), due.GetYear()));
    event.setAmount(Money2Str(payment->GetNetAmountDue()));
    event.setPayementName(payment->GetPaymentName());
    event.settPaymentMethod(MethodOf(payment));
    event.setPaymentPeriod(payment->GetPeriod());
    return event;
}

}  // namespace

SchedLiabListCtrl::SchedLiabListCtrl()
    : RowList({kListObject, kColumnsResource, kSource, " ", "pDrawInfo != NULL"}) {}

const SchedLiabListCtrl::Columns& SchedLiabListCtrl::GetColumns() const {
    static const Columns kColumns = {
        {.order = [](Row left, Row right) { return left->IsChecked() && !right->IsChecked(); },
         .style = [](Row payment,
                     const Cell& cell) { DrawCheckInRect(cell.device, cell.rect, payment->IsChecked()); }},
        {DueDateText, ByDueDate},
        {DueInText, ByDueDate,
         [](Row /*payment*/, const Cell& cell) { DrawPaymentStatusIcon(cell.device, cell.rect, cell.text); }},
        {NameOf,
         [](Row left, Row right) { return Upper(left->GetPaymentName()) < Upper(right->GetPaymentName()); }},
        {MethodOf, [](Row left, Row right) { return ByteOrder(MethodOf(left), MethodOf(right)); }},
        {[](Row payment) { return payment->GetPeriod(); },
         [](Row left, Row right) { return ByteOrder(left->GetPeriod(), right->GetPeriod()); }},
        {[](Row payment) { return Money2Str(payment->GetNetAmountDue()); },
         [](Row left, Row right) { return left->GetNetAmountDue() < right->GetNetAmountDue(); }},
    };
    return kColumns;
}

Util::TString SchedLiabListCtrl::DueDateText(Row payment) {
    if (!payment->IsEPayment()) return DateToString(payment->GetShownDueDate(), YearFormat::Short);
    const std::time_t due = FollowsPreferredSchedule(payment->GetPaymentTemplate())
                                ? payment->GetPreferredDueDateDateTime()
                                : payment->GetDueDateDateTime();
    std::tm local{};
    localtime_r(&due, &local);
    // Noon and midnight are 12, as a clock shows them.
    const int hour = local.tm_hour % kHoursInHalfDay == 0 ? kHoursInHalfDay : local.tm_hour % kHoursInHalfDay;
    return Util::FormatString("%02d/%02d/%02d %d%s", local.tm_mon + 1, local.tm_mday, local.tm_year % 100,
                              hour, local.tm_hour < kHoursInHalfDay ? "AM" : "PM");
}

void SchedLiabListCtrl::Initialize(FormMgrTag* form, IFilingsAndPaymentsModel* model,
                                   CDashPayLiabScheduler* owner) {
    RowList::Initialize(form);
    m_model = model;
    SetRows(model->GetUpcomingPayments());
    m_owner = owner;
    const Util::TextId title =
        IsFeatureAvailable(FSFeature::EFileAndPay) ? kDueDateAndTimeTitle : kDueDateTitle;
    SetColTitle(kDueDate, Util::LoadText(GetVelPInstance(), title).c_str());
    model->AttachListener(this);
}

void SchedLiabListCtrl::DetachFromModel() {
    if (m_model) m_model->DetachListener(this);
    m_model = nullptr;
}

void SchedLiabListCtrl::OnFilingsAndPaymentsChanged(IFilingsAndPaymentsModel* model) {
    if (!m_listening || !model) return;
    // Rows short of a line would offer to pay a wrong amount.
    if (FAILED(model->GetFailure()) && m_owner) {
        m_owner->OnModelFailed();
        return;
    }
    SetRows(model->GetUpcomingPayments());
    const SortIndicator sort = FormObjGetSortIndicator(GetFormObj());
    if (sort.columnId == kNoColumn) {
        std::stable_sort(m_rows.begin(), m_rows.end(), ByDueDate);
        RefreshObject();
    } else {
        SortByColumn(GetColIndexFromID(sort.columnId), sort.ascending);
    }
    m_hasEPayment = std::ranges::any_of(m_rows, [](Row payment) { return payment->IsEPayment(); });
    CDashWebViewer::UpdateEFilePayWeb(m_hasEPayment);
    ShowTotalOfTicked();
    if (GetFormObj()) {
        FormMgrShowObj(m_hFormMgr, kListObject);
        FormMgrRefreshObj(m_hFormMgr, kListObject);
    }
    if (m_owner) m_owner->MaybeShowFeedbackText();
}

UpcomingPayment* SchedLiabListCtrl::GetSelectedPayment() const {
    const Row* selected = SelectedRow();
    return selected ? *selected : nullptr;
}

void SchedLiabListCtrl::SetRowChecked(int row, bool toggle) {
    if (const Row* payment = RowAt(row)) (*payment)->SetChecked(!toggle || !(*payment)->IsChecked());
}

int SchedLiabListCtrl::CountCheckedRows() const {
    return static_cast<int>(std::ranges::count_if(m_rows, &UpcomingPayment::IsChecked));
}

BalType& SchedLiabListCtrl::SumCheckedAmounts(BalType& total) const {
    total = BalType();
    for (Row payment : m_rows)
        if (payment->IsChecked()) BalAddPtr(&total, payment->GetNetAmountDue());
    return total;
}

void SchedLiabListCtrl::ShowCheckedTotal(BalType total) {
    if (m_hFormMgr) FormMgrSetObjTitle(m_hFormMgr, kTotalObject, Money2Str(total));
}

void SchedLiabListCtrl::ShowTotalOfTicked() {
    BalType total;
    ShowCheckedTotal(SumCheckedAmounts(total));
}

int SchedLiabListCtrl::IsFileAndPayTogetherRow() {
    if (!FileAndPayVersionManager::GetInstance().IsFileAndPayTogetherAvailable()) return -1;
    const auto found = std::ranges::find_if(m_rows, [](Row payment) {
        return payment->IsChecked() && payment->MustSubmitWithForm() &&
               (payment->IsEPayment() || IsFormFiledElectronically(payment->GetFormSubmittedWith()));
    });
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

FormParam SchedLiabListCtrl::OnCellClick(std::int32_t row, std::int32_t column) {
    if (column == kAmount) {
        if (m_owner) m_owner->DoScheduledLiabDetailReport();
        return 0;
    }
    SetRowChecked(row, /*toggle=*/true);
    ShowTotalOfTicked();
    Invalidate();
    return 0;
}

void SchedLiabListCtrl::SetMenuState(const SetMenuStateTag& state) {
    if (state.menuId != kReminderMenu || CountCheckedRows() == 0) return;
    GlueEnableMenuItem(state.menu, kAddReminders);
    GlueEnableMenuItem(state.menu, kExportReminders);
}

bool SchedLiabListCtrl::DoMenuCommand(MenuCommandId command, std::int32_t /*row*/) {
    return OnReminderMenuCommand(command);
}

FormParam SchedLiabListCtrl::SchedLiabSubFormProc(FormMgrTag* form, FormEvent event, FormObjTag* /*object*/,
                                                  FormObjId id, FormParam first, FormParam second) {
    auto* pane = dynamic_cast<CDashPayLiabScheduler*>(
        static_cast<DashboardClientPane*>(SubFormGetRefConFromFormMgr(form)));
    if (!pane) return 0;
    SchedLiabListCtrl& list = pane->GetSchedLiabList();
    switch (event) {
        case FormEvent::MenuCommand:
            // Only the low half of the parameter is the command.
            return list.OnReminderMenuCommand(static_cast<std::uint16_t>(first)) ? 1 : 0;
        case FormEvent::SetMenuState:
            if (first != 0) list.SetMenuState(*FromFormParam<SetMenuStateTag>(first));
            return 0;
        default: return id == kListObject ? list.FormMsgHandler(event, first, second) : 0;
    }
}

bool SchedLiabListCtrl::OnReminderMenuCommand(int command) {
    const bool isAdd = command == kAddReminders;
    if (!isAdd && command != kExportReminders) return false;
    const bool sent =
        SendLiabilityInformation(isAdd ? LiabilityReminderAction::Add : LiabilityReminderAction::Export);
    SendUsageEvent(isAdd ? "Event=PayLiabilityReminderAdd_clicked"
                         : "Event=PayLiabilityReminderExport_clicked");
    return sent;
}

bool SchedLiabListCtrl::SendLiabilityInformation(LiabilityReminderAction action) {
    try {
        const std::vector<Row> rows = m_rows;
        if (rows.empty()) return false;
        const HMODULE bridge = LoadLibraryA(Switchyard::kLibrary);
        if (!bridge) return false;
        const auto sync = reinterpret_cast<Switchyard::SyncPayrollLiabEvents>(
            GetProcAddress(bridge, Switchyard::kSyncPayrollLiabEvents));
        if (!sync) return false;

        std::vector<PayLiabilityReminderEvent> events;
        for (Row payment : rows)
            if (payment && payment->IsChecked()) events.push_back(ReminderOf(payment));
        std::string document = BuildReminderJson(events);
        if (!ConfirmLiabilityReminderSendFromUser(action, events)) return false;
        return sync(static_cast<std::int32_t>(action), &document);
    } catch (const std::exception& error) {
        Util::Ops::MessageFunctor(Util::LogLevel::Warning, Util::LogEvent::General, kSource)(
            "Failed to send liability information. Exception %s", error.what());
    } catch (...) {
        Util::Ops::MessageFunctor(Util::LogLevel::Warning, Util::LogEvent::General, kSource)(
            "Failed to send liability information. Exception %s", "Unknown exception");
    }
    return false;
}

std::string SchedLiabListCtrl::BuildReminderJson(const std::vector<PayLiabilityReminderEvent>& events) {
    namespace pt = boost::property_tree;
    pt::ptree list;
    for (const PayLiabilityReminderEvent& event : events) {
        pt::ptree item;
        item.put("DueDate", event.getDueDate().c_str());
        item.put("PaymentMethod", event.getPaymentMethod().c_str());
        item.put("PaymentName", event.getPayementName().c_str());
        item.put("PaymentPeriod", event.getPaymentPeriod().c_str());
        item.put("PaymentAmount", event.getAmount().c_str());
        list.push_back({"", item});
    }
    pt::ptree root;
    root.add_child("PayLiabilityReminderEventList", list);
    std::ostringstream document;
    pt::write_json(document, root, /*pretty=*/false);
    return document.str();
}

bool SchedLiabListCtrl::ConfirmLiabilityReminderSendFromUser(
    LiabilityReminderAction action, const std::vector<PayLiabilityReminderEvent>& events) {
    Util::TString message;
    if (action == LiabilityReminderAction::Add) {
        message = Util::LoadText(GetVelPInstance(), kAddRemindersQuestion) + "<ul>";
        for (const PayLiabilityReminderEvent& event : events)
            message += Util::FormatString("<li><b>%s</b> due on <b>%s</b></li>",
                                          Util::EscapeXml(event.getPayementName()).c_str(),
                                          event.getDueDate().c_str());
        message += "</ul>";
    } else if (action == LiabilityReminderAction::Export) {
        message = Util::LoadText(GetVelPInstance(), kExportRemindersQuestion);
    }
    return VelConfirmMsgO(kSource, "Liability payment reminder", message);
}
