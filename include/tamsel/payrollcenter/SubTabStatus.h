#pragma once

#include <tamsel/export.h>
#include <tamsel/frame/PaneStatus.h>

#include <velquin/forms/SubTab.h>

/// The status of a pane or list, and the host's tab that shows it.
class TAMSEL_API SubTabStatus {
public:
    PayrollCenter::Status GetStatus() const { return m_status; }
    void SetSubTabHandle(SubTabTag* subTab) { m_hSubTab = subTab; }
    /// Has the tab look at the status again. Nothing happens before there is a tab.
    void Notify() const { FOSubTabAnnounceActiveTab(m_hSubTab); }

protected:
    PayrollCenter::Status m_status = PayrollCenter::Status::NothingPressing;

private:
    SubTabTag* m_hSubTab = nullptr;
};
