#pragma once

#include <tamsel/export.h>

#include <velquin/company/CAccnt.h>
#include <velquin/forms/FormEvent.h>

/// The small window in which the user chooses the bank account that pays.
class TAMSEL_API AskForBankAccountUI {
public:
    AskForBankAccountUI() = default;
    AskForBankAccountUI(const AskForBankAccountUI&) = delete;
    AskForBankAccountUI& operator=(const AskForBankAccountUI&) = delete;
    virtual ~AskForBankAccountUI() = default;

    /// Answers the button that closed the window: kOkButton once a usable account is chosen.
    int DoModal();
    const CAccnt& GetAccount() const { return m_account; }

    virtual bool OnInit(FormWinTag* window);
    virtual FormClickReturnType OnObjClick(FormObjId id, FormParam first, FormParam second,
                                           std::int16_t* extra);
    virtual bool IsAccountInvalid() const { return !m_account.IsValid(); }

private:
    static FormParam AskForBankAccountFormProc(FormWinTag* window, FormEvent event, FormObjTag* object,
                                               FormObjId id, FormParam first, FormParam second);

    FormWinTag* m_window = nullptr;
    CAccnt m_account;
};
