#pragma once

#include <velquin/company/Locks.h>
#include <velquin/forms/AppMsg.h>

/// Says why a feature's lock was refused.
class MU_FeatureLockMsg {
public:
    MU_FeatureLockMsg(LockReturnInfoType refusal, LockedFeature feature)
        : m_refusal(std::move(refusal)), m_feature(feature) {}

    void Show() const;

private:
    LockReturnInfoType m_refusal;
    LockedFeature m_feature;
};

/// Shows such a message once the current operation has ended.
class DelayedMultiUserMsg final : public AppMsg {
public:
    explicit DelayedMultiUserMsg(MU_FeatureLockMsg message) : m_message(std::move(message)) {}

    void ProcessMsg() override { m_message.Show(); }

private:
    MU_FeatureLockMsg m_message;
};
