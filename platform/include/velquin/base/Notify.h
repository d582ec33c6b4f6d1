#pragma once

#include <typeinfo>

/// A receiver's place in the list for one kind of notification, held for as long as the receiver lives.
class CNotificationBase {
public:
    virtual ~CNotificationBase();

protected:
    explicit CNotificationBase(const std::type_info& kind);
    CNotificationBase(const CNotificationBase& other) : CNotificationBase(*other.m_kind) {}
    CNotificationBase& operator=(const CNotificationBase& /*other*/) { return *this; }

    static void Broadcast(const std::type_info& kind, const void* payload);

private:
    virtual void NotifyPasser(const void* payload) = 0;

    const std::type_info* m_kind;
};

/// Derive from this to receive the notifications that carry a `Payload`.
template <class Payload>
class __attribute__((visibility("default"))) CNotify : public CNotificationBase {
public:
    virtual void OnNotify(const Payload* payload) = 0;

    /// Calls the receivers, oldest first. One that is destroyed meanwhile is not called; nor is a new one.
    static void NotifyAll(const Payload& payload) { Broadcast(typeid(Payload), &payload); }

protected:
    CNotify() : CNotificationBase(typeid(Payload)) {}

private:
    void NotifyPasser(const void* payload) override { OnNotify(static_cast<const Payload*>(payload)); }
};

/// Notification: the application has loaded its modules.
struct CNotifyInitMod {};
