#include <tamsel/payrollcenter/CPayrollDates.h>
#include <tamsel/payrollcenter/DashboardClientPane.h>

#include <velquin/base/Clock.h>
#include <velquin/base/Notify.h>

#include <algorithm>
#include <optional>

namespace {

template <class Subscriber>
class Subscribers {
public:
    bool Add(Subscriber* subscriber) {
        if (!Util::Ops::Verify(subscriber != nullptr, "subscriber != NULL", "payrolldates")) return false;
        m_all.push_back(subscriber);
        return true;
    }

    /// Leaves a gap, so that a round of calls that is under way keeps its place.
    void Remove(Subscriber* subscriber) { std::ranges::replace(m_all, subscriber, nullptr); }
    void Clear() { m_all.clear(); }

    template <class Call>
    void CallEach(Call call) {
        for (std::size_t next = 0; next < m_all.size();)
            if (Subscriber* subscriber = m_all[next++]) call(*subscriber);
    }

private:
    std::vector<Subscriber*> m_all;
};

class PayrollDatesEmpEdListChanged final : public CNotify<CNotifyDataEdListElement> {
public:
    void OnNotify(const CNotifyDataEdListElement* data) override {
        if (!CPayrollDates::pCPD || !data || !data->list) return;
        const EdListTypeType list = data->list->GetType();
        const bool employeeChanged =
            list == EdListTypeType::Name && data->change == EdListChange::Modified && data->isEmployee;
        if (list == EdListTypeType::PaySchedule || employeeChanged) CPayrollDates::pCPD->Refresh();
    }
};

class PayrollDatesSystemTimeChanged final : public CNotify<CSystemTimeChange> {
public:
    void OnNotify(const CSystemTimeChange* /*data*/) override {
        if (CPayrollDates::pCPD) CPayrollDates::pCPD->Refresh();
        if (CPayrollDates::pCPD) CPayrollDates::pCPD->NotifySystemDateTimeChanged();
    }
};

struct Receivers {
    PayrollDatesEmpEdListChanged listChanged;
    PayrollDatesSystemTimeChanged timeChanged;
};

// These belong to the process rather than to the hub, which a subscriber may delete while it is being called.
Subscribers<PayDatesView> s_payDatesViews;
Subscribers<DashboardClientPane> s_panes;
std::optional<Receivers> s_receivers;
// Owns the hub that pCPD names, so that the runtime's exit handlers destroy it as they do the other
// singletons.
std::unique_ptr<CPayrollDates> s_hub;

}  // namespace

PayDatesView::~PayDatesView() { CPayrollDates::RemoveViewSubscriber(this); }

void PayDatesView::SubscribeToPayDates() {
    CPayrollDates::Create();
    CPayrollDates::AddViewSubscriber(this);
}

CPayrollDates* CPayrollDates::pCPD = nullptr;

void CPayrollDates::Create() {
    if (pCPD) return;
    s_hub = std::make_unique<CPayrollDates>();
    pCPD = s_hub.get();
    s_receivers.emplace();
}

void CPayrollDates::Delete() {
    if (!pCPD) return;
    s_payDatesViews.Clear();
    s_panes.Clear();
    s_receivers.reset();
    s_hub.reset();
}

CPayrollDates::~CPayrollDates() {
    if (pCPD == this) pCPD = nullptr;
}

bool CPayrollDates::AddViewSubscriber(PayDatesView* subscriber) { return s_payDatesViews.Add(subscriber); }

bool CPayrollDates::AddViewSubscriber(DashboardClientPane* subscriber) { return s_panes.Add(subscriber); }

void CPayrollDates::RemoveViewSubscriber(PayDatesView* subscriber) { s_payDatesViews.Remove(subscriber); }

void CPayrollDates::RemoveViewSubscriber(DashboardClientPane* subscriber) { s_panes.Remove(subscriber); }

void CPayrollDates::Refresh() {
    s_payDatesViews.CallEach([](PayDatesView& view) { view.OnDataChanged({}); });
}

void CPayrollDates::NotifySystemDateTimeChanged() {
    s_panes.CallEach([](DashboardClientPane& pane) { pane.OnPayrollDatesSystemTimeChanged(); });
}

EdListViewIter<CPaySchedule> CPayrollDates::VisiblePaySchedules() {
    return EdListViewIter<CPaySchedule>(EdListView::All, HideType::SkipHidden);
}

int CPayrollDates::getNumPaySchedules() const { return VisiblePaySchedules().GetTotal(); }

void CPayrollDates::getPayScheduleAt(int index, CPaySchedule* schedule) const {
    const auto visible = VisiblePaySchedules();
    *schedule = index >= 0 && index < visible.GetTotal() ? visible.begin()[index] : CPaySchedule();
}

void CPayrollDates::getPayScheduleByRecNum(RecordNumber recNum, CPaySchedule* schedule) const {
    const CPaySchedule found(recNum);
    *schedule = found.IsValid() ? found : CPaySchedule();
}
