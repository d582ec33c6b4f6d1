/*
 * Passes a notification to the living receivers of its kind, oldest first. Construction registers
 * a receiver and destruction removes it, both in one process-wide map.
 */
#include "base/ProcessWide.h"

#include <velquin/base/Notify.h>

#include <cstdint>
#include <map>
#include <typeindex>

namespace {

struct Receivers {
    /// By the order of registration, which a new receiver at a dead one's address cannot confuse.
    std::map<std::uint64_t, CNotificationBase*> byAge;
    std::uint64_t registered = 0;
};

Receivers& ReceiversOf(const std::type_info& kind) {
    return standin::ProcessWide<std::map<std::type_index, Receivers>>()[kind];
}

}  // namespace

CNotificationBase::CNotificationBase(const std::type_info& kind) : m_kind(&kind) {
    Receivers& receivers = ReceiversOf(kind);
    receivers.byAge.emplace(++receivers.registered, this);
}

CNotificationBase::~CNotificationBase() {
    std::erase_if(ReceiversOf(*m_kind).byAge, [this](const auto& entry) { return entry.second == this; });
}

void CNotificationBase::Broadcast(const std::type_info& kind, const void* payload) {
    const Receivers& receivers = ReceiversOf(kind);
    // Receivers registered during the broadcast get higher numbers and are left out of it.
    const std::uint64_t youngest = receivers.registered;
    for (auto next = receivers.byAge.begin(); next != receivers.byAge.end() && next->first <= youngest;) {
        const auto [age, receiver] = *next;
        receiver->NotifyPasser(payload);
        // Searched for again by age, because the call may have destroyed this receiver or the
        // next, and an iterator to it would be dead.
        next = receivers.byAge.upper_bound(age);
    }
}
