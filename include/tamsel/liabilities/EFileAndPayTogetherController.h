#pragma once

#include <tamsel/liabilities/UpcomingPayment.h>

#include <velquin/windows/Types.h>

namespace EFPT {
/// Where the user started the workflow from.
enum class EFPTAccessPoint : std::int32_t { PayLiabilities = 0 };
}  // namespace EFPT

/// Pays a liability that is filed together with its tax form: checks that the payment and the form go the
/// same way and that a bank account can pay electronically, asks the user, and starts the host's workflow.
/// Each check tells the user itself why it stops.
class TAMSEL_API EFileAndPayTogetherController {
public:
    /// `several`: more than one liability is ticked, which the question mentions.
    EFileAndPayTogetherController(UpcomingPayment* payment, EFPT::EFPTAccessPoint accessPoint, bool several)
        : m_several(several), m_payment(payment), m_accessPoint(accessPoint) {}

    void LaunchWorkflow();
    /// S_OK when every check passes, without launching.
    HRESULT PreValidate();

protected:
    /// S_OK when the workflow must stop.
    HRESULT BlockingUpgrader();
    HRESULT CheckForValidBankAccount();
    void CheckForValidBankAccountConditions(bool& hasBankAccount, bool& hasEPaymentAccount);
    HRESULT PromptForBankAccount();
    HRESULT ConfirmWorkflowLaunchMessage();

private:
    bool m_several;
    UpcomingPayment* m_payment;
    EFPT::EFPTAccessPoint m_accessPoint;
};
