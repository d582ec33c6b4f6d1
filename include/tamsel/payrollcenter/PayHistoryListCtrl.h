#pragma once

#include <tamsel/frame/RowList.h>
#include <tamsel/payrollcenter/RowStatus.h>
#include <tamsel/payrollcenter/SubTabStatus.h>

#include <velquin/company/CAccnt.h>
#include <velquin/company/RecordNumber.h>

/// The paychecks of one pay period that were recorded one after another.
struct PayHistoryRow {
    DateType32 thruDate;
    RowStatus status;
    /// What left the bank account, or went to it by direct deposit.
    BalType paidTotal;
    std::int32_t paycheckCount;
    /// Earnings: salaries, wages, commissions and bonuses.
    BalType itemTotal;
    CAccnt account;
    /// The paychecks of the row that are still to be printed.
    std::vector<TransPtrType> toPrintIds;
    std::int32_t toPrintCount;
    bool hasDirectDeposit;
    /// The first and the last day that its paychecks are dated.
    DateType32 firstPayDate;
    DateType32 lastPayDate;
};

/// The payrolls of the last 180 days, newest first. Its status is overdue once a payroll is to be sent later
/// than two business days before its pay date, and due while one is to be sent or printed.
class TAMSEL_API PayHistoryListCtrl final : public RowList<PayHistoryRow>, public SubTabStatus {
public:
    enum ColumnIndex { kThruDate, kStatus, kPaychecks, kEarnings, kPaid };
    static constexpr FormObjId kListObject = 11422;
    static constexpr FormObjId kDirectDepositMenu = 301;
    static constexpr MenuCommandId kLastSevenPayrolls = 304;
    static constexpr MenuCommandId kSelectedPayroll = 306;
    static constexpr MenuCommandId kRemoveFromPrintQueue = 3131;

    PayHistoryListCtrl();

    void PopulatePayHistory();
    void GetDirectDepositStatus();
    void NotifySubTab() const { Notify(); }

    /// Answers true only when every paycheck of the row has left the queue; the row then shows it as done,
    /// and otherwise still counts those that are left.
    bool RemovePaychecksFromPrintQueue(std::int32_t row);
    /// The paychecks of the row, line by line.
    void ShowPaycheckDetailReport(const PayHistoryRow& row) const;

    /// The list's share of the payroll-history pane's procedure, its menus included, for the events that the
    /// pane leaves to it.
    static FormParam UpdateMenuItems(FormMgrTag* form, FormEvent event, FormObjTag* object, FormObjId id,
                                     FormParam first, FormParam second);

    FormParam FormMsgHandler(FormEvent event, FormParam first, FormParam second) override;
    void SetMenuState(const SetMenuStateTag& state) override;
    bool DoMenuCommand(MenuCommandId command, std::int32_t row) override;
    MenuInfo* ShowContextMenu(std::int32_t row) override;

private:
    const Columns& GetColumns() const override;
    FormParam OnCellClick(std::int32_t row, std::int32_t column) override;
};
