/*
 * Declares a list of bills, a pane that shows one such list and a pane that shows two of them
 * under tabs. The list overrides what its base asks for: columns, clicks and menus. The panes
 * place their lists when asked for their offsets, and fill them from Show or, with tabs, from
 * OnRefreshPage. The ids here must match those in the layouts.
 */
#pragma once

// A small list and two panes that stand on the Payroll Centre's bases as the real ones do.

#include <tamsel/frame/RowList.h>
#include <tamsel/payrollcenter/SubTabStatus.h>
#include <tamsel/payrollcenter/TabbedPane.h>

struct Bill {
    // Populate fills a Bill by position, so the order of the members counts.
    bool ticked;
    DateType32 date;
    Util::TString status;
    Util::TString payee;
    BalType amount;
};

class BillList final : public RowList<Bill> {
public:
    // Also the order of the entries in GetColumns; a new column needs a place in both and in the
    // layout.
    enum ColumnIndex { kTick, kDate, kStatus, kPayee, kAmount };
    static constexpr FormObjId kObject = 10;
    static constexpr LayoutId kColumnsResource = 4;
    static constexpr MenuCommandId kForgetItem = 21;
    static constexpr MenuCommandId kUnqueueItem = 22;

    BillList();

    void Populate();

    void SetMenuState(const SetMenuStateTag& state) override;
    bool DoMenuCommand(MenuCommandId command, std::int32_t row) override;
    MenuInfo* ShowContextMenu(std::int32_t row) override;

    // Goes up each time the rows are really loaded, not each time Populate is called.
    int loads = 0;

private:
    const Columns& GetColumns() const override;
    FormParam OnCellClick(std::int32_t row, std::int32_t column) override;
};

class BillPane final : public DashboardClientPane, public SubTabStatus {
public:
    static constexpr FormObjId kPaid = 11;
    static constexpr FormObjId kPayButton = 12;
    static constexpr FormObjId kMenu = 20;
    static constexpr LayoutId kLayout = 1;

    // The subscription goes with OnPayrollDatesSystemTimeChanged below, which passes a change of
    // date on through Notify.
    BillPane() { SubscribeToSystemDate(); }

    using DashboardClientPane::GetTipRect;
    using DashboardClientPane::KeepModule;

    // Sets the same status whatever the bills in the list are.
    void UpdateStatus() { m_status = PayrollCenter::Status::Overdue; }

    void Show() override { list.Populate(); }
    DashboardPaneType GetType() const override { return DashboardPaneType::ScheduledLiabilities; }
    FormClickReturnType OnObjClick(FormObjId id, FormParam first, FormParam second,
                                   std::int16_t* extra) override;
    void OnPayrollDatesSystemTimeChanged() override { Notify(); }
    FormParam OnGetOffsets(const FormMessage& message) override;
    // Names the pay button whichever object was double-clicked.
    FormObjId OnDoubleClick(FormObjId /*id*/) override { return kPayButton; }

    BillList list;

private:
    PayrollCenterList* GetList() override { return &list; }
};

/// Has the tabs "Open" and "Paid"; its layout's third is removed.
class TabbedBillPane final : public TabbedPane {
public:
    DashboardPaneType GetType() const override { return DashboardPaneType::LiabilityHistory; }
    FormParam OnGetOffsets(const FormMessage& message) override;

    // Both lists load the same three bills, but each has its own rows and its own count of loads.
    BillList open;
    BillList paid;

private:
    std::vector<Page> GetPages() override;
    void OnRefreshPage(FormObjId tabId) override;
};
