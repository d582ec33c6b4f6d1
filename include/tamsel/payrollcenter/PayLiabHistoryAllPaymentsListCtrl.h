#pragma once

#include <tamsel/frame/RowList.h>
#include <tamsel/payrollcenter/SubTabStatus.h>

#include <velquin/company/RecordNumber.h>

class TransTag;

/// The sum of the transaction's lines of the one payroll item type that it looks at, direct deposit: what a
/// liability check has to send. Empty when it has none, or is null.
TAMSEL_API BalType SumTargetsOfPayItemType(const TransTag* transaction);

struct LiabPaymentHistoryRow {
    TransPtrType transactionId;
    /// "E-Payment" or "Check".
    Util::TString method;
    /// The last day of the liability period that the check pays.
    DateType32 periodEnd;
    Util::TString payee;
    Util::TString account;
    DateType32 checkDate;
    Util::TString status;
    /// As recorded: negative.
    BalType amount;
    Util::TString payrollItem;
    Util::TString number;
};

/// The liability checks of the last 180 days, newest first, by check or e-payment, whose payees the user may
/// see. Its status is due while a check is to be printed or its payroll data to be sent.
class TAMSEL_API PayLiabHistoryAllPaymentsListCtrl final : public RowList<LiabPaymentHistoryRow>,
                                                           public SubTabStatus {
public:
    enum ColumnIndex {
        kDate,
        kMethod,
        kStatus,
        kNumber,
        kPeriodEnd,
        kPayee,
        kPayrollItem,
        kAccount,
        kAmount
    };
    static constexpr FormObjId kListObject = 11440;
    static constexpr MenuCommandId kRemoveFromPrintQueue = 3131;

    PayLiabHistoryAllPaymentsListCtrl();

    void PopulateRecentLiabilityChecksVector();
    void GetPayrollSentState();
    bool RemoveLiabCheckFromPrintQueue(std::int32_t row);

    FormParam FormMsgHandler(FormEvent event, FormParam first, FormParam second) override;
    void SetMenuState(const SetMenuStateTag& state) override;
    bool DoMenuCommand(MenuCommandId command, std::int32_t row) override;
    MenuInfo* ShowContextMenu(std::int32_t row) override;

private:
    const Columns& GetColumns() const override;
    FormParam OnCellClick(std::int32_t row, std::int32_t column) override;
};
