#pragma once

#include <tamsel/frame/RowList.h>
#include <tamsel/liabilities/UpcomingPayment.h>

#include <velquin/company/CCPayItem.h>

/// A row of the details of a liability: a heading or a total of one payroll item, or one line owed or paid.
struct LiabDetailRow {
    bool isHeading = false;
    bool isTotal = false;
    /// A payment that gave only part of itself to this liability.
    bool isPartial = false;
    TransPtrType lineRecNum = 0;
    TViewType viewType = TVIEW_NONE;
    TransPtrType transactionRecNum = 0;
    CCPayItem payItem;
    CName name;
    DateType32 payrollEffectiveDate;
    DateType32 date;
    /// What is owed is positive, what was paid negative; on a total, the item's sum.
    BalType amount;
    Util::TString number;

    bool IsData() const { return !isHeading && !isTotal; }
};

class TAMSEL_API LiabDetailsListCtrl final : public RowList<LiabDetailRow> {
public:
    enum ColumnIndex : std::int32_t { kType, kDate, kEffectiveDate, kNumber, kName, kAmount };

    LiabDetailsListCtrl();

    /// The lines owed and paid of the payment, by payroll item, each item with its heading and total.
    void BuildLiabDetailRows(FormMgrTag* form, UpcomingPayment* payment);
    using RowList::SelectedRow;

private:
    const Columns& GetColumns() const override;

    UpcomingPayment* m_payment = nullptr;
};

/// The window of the details of one liability. It runs while the object is made.
class TAMSEL_API LiabDetailsUI {
public:
    static constexpr FormObjId kList = 101;
    static constexpr FormObjId kOpenButton = 105;

    /// Shows nothing when the user may not pay liabilities. The payment must outlive the window.
    explicit LiabDetailsUI(UpcomingPayment* payment);
    LiabDetailsUI(const LiabDetailsUI&) = delete;
    LiabDetailsUI& operator=(const LiabDetailsUI&) = delete;
    virtual ~LiabDetailsUI() = default;

    virtual bool OnInit(FormWinTag* window);
    virtual FormObjId OnDoubleClick(FormObjId id);
    virtual FormClickReturnType OnObjClick(FormObjId id, FormParam first, FormParam second,
                                           std::int16_t* extra);
    virtual void OnListSelectionChanged(FormObjId id);

private:
    static FormParam LiabDetailsFormProc(FormWinTag* window, FormEvent event, FormObjTag* object,
                                         FormObjId id, FormParam first, FormParam second);

    FormWinTag* m_window = nullptr;
    std::int32_t m_selectedRow = 0;
    LiabDetailsListCtrl m_list;
    UpcomingPayment* m_payment;
};
