/*
 * Runs a modal window in which the user picks the bank account, and keeps the choice in m_account.
 * DoModal binds the account field to that member and passes the object to the window as its
 * reference value. The window procedure gets the object back from there and routes the events to
 * OnInit and OnObjClick. The window's result is returned to the caller, which can compare it with
 * the OK button's id.
 */
#include <tamsel/liabilities/AskForBankAccountUI.h>

#include <velquin/company/Preferences.h>
#include <velquin/forms/FOBinder.h>
#include <velquin/forms/FOEdit.h>
#include <velquin/forms/FormWin.h>
#include <velquin/forms/Messages.h>

namespace {

constexpr const char* kSource = "dashboardutil";
constexpr LayoutId kLayout = 8353;
constexpr FormObjId kAccountField = 101;
constexpr MessageId kForeignAccountWarning = 2055;

}  // namespace

// The binder reads and writes m_account through this local adapter. Both live on the stack, so
// they serve the window only while FormWinCreate is running.
int AskForBankAccountUI::DoModal() {
    struct Choice {
        const CAccnt& Get() const { return ui->m_account; }
        HRESULT Set(const CAccnt& value, CBFunctor0 /*completion*/) {
            ui->m_account = value;
            return S_OK;
        }
        AskForBankAccountUI* ui;
    } choice{this};
    FOBinder<CAccnt> binder({&choice, &Choice::Set}, {&choice, &Choice::Get});
    return FormWinCreate(GetVelPInstance(), kLayout, AskForBankAccountFormProc,
                         {.refCon = this, .layout = {.bindings = {{kAccountField, &binder}}}});
}

FormParam AskForBankAccountUI::AskForBankAccountFormProc(FormWinTag* window, FormEvent event,
                                                         FormObjTag* /*object*/, FormObjId id,
                                                         FormParam first, FormParam second) {
    auto* const ui = static_cast<AskForBankAccountUI*>(FormWinGetRefCon(window));
    // Without an object to route to, every event gets the neutral answer 0.
    if (!ui) return 0;
    switch (event) {
        case FormEvent::Init: return ui->OnInit(window) ? 0 : 1;
        case FormEvent::ObjClick: {
            std::int16_t extra = 0;
            const FormClickReturnType result = ui->OnObjClick(id, first, second, &extra);
            return PackClickResult(result, extra);
        }
        // A chosen account is what the window has to save. OK may then close it, and so may Cancel (the
        // answer 0 to FormEvent::QueryClose).
        case FormEvent::CloseCheck: return ui->IsAccountInvalid() ? 0 : 1;
        case FormEvent::Save: return 1;
        default: return 0;
    }
}

bool AskForBankAccountUI::OnInit(FormWinTag* window) {
    m_window = window;
    // The field offers accounts in a foreign currency too; OK refuses one while the home currency is the
    // US dollar.
    if (PrefsTag().GetUseMultiCurrency()) {
        // The field's present filter is taken off first, so that the wider one replaces it instead
        // of narrowing it further. Without multiple currencies the field keeps the filter it came
        // with.
        FormObjTag* const field = FormWinGetObjHandle(window, kAccountField);
        FOEditRemoveFilter(field);
        FOEditAddFilter(field, std::make_unique<HomeOrForeignCurrencyAccountFilter>());
    }
    return true;
}

FormClickReturnType AskForBankAccountUI::OnObjClick(FormObjId id, FormParam /*first*/, FormParam /*second*/,
                                                    std::int16_t* /*extra*/) {
    if (id != kOkButton) return FormClickReturnType::Default;
    // Handled ends the click here, so OK does not go on to close the window while no valid account
    // is chosen.
    if (IsAccountInvalid()) return FormClickReturnType::Handled;
    // All three conditions must hold: a foreign account passes when the home currency is not the
    // US dollar.
    if (PrefsTag().GetUseMultiCurrency() && IsHomeCurrencyUSD() && m_account.IsForeignCurrency()) {
        VelWarnMsgO(kSource, kForeignAccountWarning);
        return FormClickReturnType::Handled;
    }
    return FormClickReturnType::Default;
}
