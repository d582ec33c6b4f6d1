#pragma once

#include <cstdint>

class ITracker {
public:
    virtual ~ITracker() = default;
    virtual void RecordEvent(std::uint32_t eventId, const char* text, std::int32_t flags) = 0;
};

/// The usage-tracking library, which is loaded at run time.
class Tracking_FunctionsInterface {
public:
    virtual ~Tracking_FunctionsInterface() = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsStarted() = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual bool IsMuted() = 0;
    virtual void SetProduct(const char* name) = 0;
    virtual const char* GetProduct() = 0;
    /// May be null.
    virtual ITracker* GetTracker() = 0;
    virtual std::uint32_t GetEventCount() = 0;
    virtual void ResetEventCount() = 0;
};
