#pragma once

#include <velquin/base/Notify.h>
#include <velquin/forms/FormEvent.h>
#include <velquin/payroll/ServiceEvents.h>

/// The line about direct deposit under the subscription status. While it exists, the panes that depend on
/// direct deposit are refreshed whenever the payroll service's status changes.
class DDStatusInfo {
public:
    enum class State : std::int32_t {
        Active = 0,
        AwaitingVerification = 1,
        Verified = 2,
        Terminated = 3,
        NotSignedUp = 4,
        PartOfTaxService = 5,
        DiskService = 6,
        NotOffered = 7,
    };

    static constexpr FormObjId kCaption = 118;

    DDStatusInfo() { UpdateDDStatus(); }

    void UpdateDDStatus();
    void UpdateDDStatusDisplay(FormMgrTag* form) const;

    State GetState() const { return m_state; }
    Util::TString GetDDStatusHelpText() const;

private:
    class DDStatusChanged final : public CNotify<CNotifyPayrollSvcStatusChange> {
        void OnNotify(const CNotifyPayrollSvcStatusChange* change) override;
    };

    State m_state = State::NotOffered;
    std::int16_t m_stringId = 0;
    DDStatusChanged m_receiver;
};
