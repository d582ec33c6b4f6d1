#include <standin/company/Transactions.h>
#include <standin/forms/User.h>
#include <velquin/base/Clock.h>
#include <velquin/base/Strings.h>
#include <velquin/company/CCPayItem.h>
#include <velquin/forms/FormMgr.h>
#include <velquin/forms/FormWin.h>
#include <velquin/forms/Messages.h>
#include <velquin/forms/TransactionForm.h>

namespace {

constexpr const char* kSource = "transactionform";
constexpr LayoutId kLiabilityCheckLayout = 2100;
constexpr FormObjId kPosition = 101;
constexpr FormObjId kPayee = 102;
constexpr FormObjId kBankAccount = 103;
constexpr FormObjId kDate = 104;
constexpr FormObjId kNumber = 105;
constexpr FormObjId kPeriod = 106;
constexpr FormObjId kAmount = 107;
constexpr FormObjId kMemo = 108;
constexpr FormObjId kLines = 109;
constexpr FormObjId kSkipButton = 53;

/// One run of the form.
struct Run {
    TransactionFormDataSource& source;
    TEditTag& edit;
    int recorded = 0;
};

Util::TString LinesText(const TransTag& transaction) {
    Util::TString text;
    for (std::int32_t index = 1; index <= transaction.GetNumTargets(); ++index) {
        const TargType& line = *transaction.GetTarget(index);
        if (!text.IsEmpty()) text += "; ";
        text += line.GetPayItem().GetName() + " " + Money2Str(line.GetAmount());
    }
    return text;
}

void Show(FormWinTag* window, Run& run) {
    FormMgrTag* const form = FormWinGetFormMgr(window);
    const TransTag& check = run.edit.transaction;
    const MasterData& master = check.GetMaster().Data();
    const auto set = [form](FormObjId id, const Util::TString& text) { FormMgrSetObjTitle(form, id, text); };
    set(kPosition, Util::FormatString("%d of %d", run.source.GetCurrentTransactionCount(),
                                      run.source.GetTotalTransactionCount()));
    set(kPayee, CName(master.name).GetName());
    set(kBankAccount, check.Source().GetAccount().GetName());
    set(kDate, DateToString(master.date, YearFormat::Preferred));
    set(kNumber, master.number);
    set(kPeriod, master.periodDescription);
    set(kAmount, Money2Str(BalNegate(check.Source().GetAmount())));
    set(kMemo, check.Source().GetMemo());
    set(kLines, LinesText(check));
    FormMgrEnableObj(form, kOkButton, (run.edit.flags & TEditTag::kPayment) != 0);
}

/// Shows the next transaction; false when there is none.
bool MoveOn(FormWinTag* window, Run& run) {
    std::int16_t result = 0;
    if (!run.source.OnNext(&result) || !run.source.OnGetData()) return false;
    Show(window, run);
    return true;
}

/// Answers whether the form may go on.
bool Record(Run& run) {
    const TransTag& check = run.edit.transaction;
    const Util::TString question = Util::FormatString(
        "Record a check of %s to %s?", Money2Str(BalNegate(check.Source().GetAmount())).c_str(),
        CName(check.GetMaster().Data().name).GetName().c_str());
    if (!VelConfirmMsgO(kSource, "Liability check", question)) return false;
    TransTag recorded = check;
    // An e-payment goes to the file-and-pay service, not to the printer.
    if (recorded.GetMaster().Data().isEPayment) recorded.Source().SetToBePrinted(false);
    const Util::Status status = standin::RecordTransaction(recorded);
    if (status.Failed()) {
        VelErrorMsgO(kSource, "The check was not recorded: " + Util::TString(status.Reason()));
        return false;
    }
    ++run.recorded;
    return true;
}

FormParam LiabilityCheckProc(FormWinTag* window, FormEvent event, FormObjTag* /*object*/, FormObjId id,
                             FormParam /*first*/, FormParam /*second*/) {
    auto* const run = static_cast<Run*>(FormWinGetRefCon(window));
    if (!run) return 0;
    if (event == FormEvent::Init) {
        if (!run->source.OnGetData()) return 1;
        Show(window, *run);
        return 0;
    }
    if (event != FormEvent::ObjClick || (id != kOkButton && id != kSkipButton)) return 0;
    if (id == kOkButton && !Record(*run)) {
        FormWinClose(window);
        return PackClickResult(FormClickReturnType::Handled);
    }
    if (MoveOn(window, *run)) return PackClickResult(FormClickReturnType::Handled);
    if (id == kSkipButton) FormWinClose(window);
    return PackClickResult(FormClickReturnType::Default);
}

}  // namespace

void TEditClearBuffer(TEditTag* edit) { *edit = TEditTag(); }

void FillTEditBuffer(TEditTag* edit, TViewType view) {
    edit->transaction = TransTag(view);
    edit->transaction.GetMaster().SetDate(GetSystemDate());
}

void CheckFillAddr(TEditTag* edit) {
    MasterData& master = edit->transaction.GetMaster().Data();
    master.payeeAddress = CName(master.name).GetAddress();
}

void MaybeGetNextDoc(TEditTag* edit) {
    TransTag& check = edit->transaction;
    if (check.Source().GetToBePrinted() || !check.GetMaster().Data().number.IsEmpty()) return;
    check.GetMaster().Data().number = standin::NextCheckNumber(check.Source().GetAccount().GetRecNum());
}

int EditTrans(TViewType view, TransactionFormDataSource& source) {
    TEditTag edit;
    FillTEditBuffer(&edit, view);
    Run run{source, edit};
    source.m_edit = &edit;
    FormWinCreate(GetVelWinInstance(), kLiabilityCheckLayout, LiabilityCheckProc, {.refCon = &run});
    source.m_edit = nullptr;
    return run.recorded;
}

void EditTrans(TransPtrType id, TViewType view) {
    const Util::TString number = GetDocFromMaster(id, view);
    standin::TellHostWouldOpen(std::string(ViewTypeName(view).c_str()) +
                               (number.IsEmpty() ? std::string() : " " + std::string(number.c_str())));
}
