#pragma once

#include <tamsel/frame/RowList.h>
#include <tamsel/liabilities/FilingsAndPaymentsModel.h>
#include <tamsel/payrollcenter/PayLiabilityReminderEvent.h>

#include <string>

class CDashPayLiabScheduler;

/// What the user asks of the reminder service.
enum class LiabilityReminderAction : std::int32_t { Add = 1, Export = 2 };

/// The list of the liabilities owed: a row is an upcoming payment of the model, ticked in the payment itself.
/// It reloads whenever the model says that its payments changed, and keeps the user's order.
class TAMSEL_API SchedLiabListCtrl final : public RowList<UpcomingPayment*>,
                                           public FilingsAndPaymentsListener {
public:
    enum ColumnIndex : std::int32_t { kTick, kDueDate, kDueIn, kName, kMethod, kPeriod, kAmount };
    static constexpr FormObjId kListObject = 11428;
    static constexpr FormObjId kTotalObject = 111;
    static constexpr FormObjId kReminderMenu = 401;
    static constexpr MenuCommandId kAddReminders = 404;
    static constexpr MenuCommandId kExportReminders = 406;

    SchedLiabListCtrl();

    /// Shows the model's payments, and listens to it.
    void Initialize(FormMgrTag* form, IFilingsAndPaymentsModel* model, CDashPayLiabScheduler* owner);
    void DetachFromModel();
    /// While false, the model's changes are not shown.
    void SetListening(bool listening) { m_listening = listening; }

    void OnFilingsAndPaymentsChanged(IFilingsAndPaymentsModel* model) override;

    /// Null when no row is selected.
    UpcomingPayment* GetSelectedPayment() const;
    /// Ticks the row, or turns its tick round.
    void SetRowChecked(int row, bool toggle);
    int CountCheckedRows() const;
    /// The sum of the ticked rows' amounts still due.
    BalType& SumCheckedAmounts(BalType& total) const;
    void ShowCheckedTotal(BalType total);
    /// The first ticked row that must be filed with its form and paid with it; -1 when there is none, or
    /// the component cannot file and pay together.
    int IsFileAndPayTogetherRow();

    bool OnReminderMenuCommand(int command);
    /// Hands the ticked rows to the reminder service, once the user has agreed.
    bool SendLiabilityInformation(LiabilityReminderAction action);
    static std::string BuildReminderJson(const std::vector<PayLiabilityReminderEvent>& events);
    static bool ConfirmLiabilityReminderSendFromUser(LiabilityReminderAction action,
                                                     const std::vector<PayLiabilityReminderEvent>& events);

    void SetMenuState(const SetMenuStateTag& state) override;
    bool DoMenuCommand(MenuCommandId command, std::int32_t row) override;

    /// The list's part of its pane's sub-form procedure: the events of the list object, and the reminder
    /// menu's state and commands. Answers 0 when the form has no pane.
    static FormParam SchedLiabSubFormProc(FormMgrTag* form, FormEvent event, FormObjTag* object, FormObjId id,
                                          FormParam first, FormParam second);

    /// The text of the due-date column of a payment.
    static Util::TString DueDateText(UpcomingPayment* payment);

private:
    const Columns& GetColumns() const override;
    FormParam OnCellClick(std::int32_t row, std::int32_t column) override;
    void ShowTotalOfTicked();

    IFilingsAndPaymentsModel* m_model = nullptr;
    CDashPayLiabScheduler* m_owner = nullptr;
    bool m_listening = true;
    bool m_hasEPayment = false;
};
