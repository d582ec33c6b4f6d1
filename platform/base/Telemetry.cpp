/*
 * Stands in for the tracking library by counting usage events and writing them to the log.
 * Installing it registers a lookup function under a module name; that lookup yields a factory for
 * one known identity, and the factory hands out the single telemetry object it holds. State such
 * as muting or the event count is therefore shared by every caller.
 */
#include "base/ProcessWide.h"

#include <standin/base/Telemetry.h>
#include <standin/windows/ModuleRegistry.h>
#include <velquin/base/Factories.h>
#include <velquin/base/Tracking.h>

namespace {

constexpr Util::LogChannel kLog{"telemetry", Util::LogLevel::Trace, Util::LogEvent::Diagnostic};

class Telemetry final : public Tracking_FunctionsInterface, private ITracker {
public:
    void Start() override { m_started = true; }
    void Stop() override { m_started = false; }
    bool IsStarted() override { return m_started; }
    void SetMuted(bool muted) override { m_muted = muted; }
    bool IsMuted() override { return m_muted; }
    void SetProduct(const char* name) override { m_product = name; }
    const char* GetProduct() override { return m_product.c_str(); }
    // A stopped tracker is reported as null, so callers must test the pointer before recording.
    ITracker* GetTracker() override { return m_started ? this : nullptr; }
    std::uint32_t GetEventCount() override { return m_events; }
    void ResetEventCount() override { m_events = 0; }

private:
    void RecordEvent(std::uint32_t eventId, const char* text, std::int32_t /*flags*/) override {
        // Muting silences the log only; the event is still counted.
        ++m_events;
        if (!m_muted) Util::Log(kLog)("Usage event %u: %s", eventId, text);
    }

    bool m_started = true;
    bool m_muted = false;
    Util::TString m_product = "Velquin";
    std::uint32_t m_events = 0;
};

class TelemetryFactory final : public Util::IFactory {
public:
    void* Create(const Util::ArgumentPacket& /*arguments*/) override {
        // The cast comes first because the object has two bases, whose addresses can differ: after
        // the void pointer only the exact type put in may be taken out.
        return static_cast<Tracking_FunctionsInterface*>(&m_telemetry);
    }

private:
    Telemetry m_telemetry;
};

Util::IFactory* GetFactory(const Util::TString& identity) {
    const bool known = identity == "Tracking_Functions::CTOR()::80be2cd9-2de3-42ad-ac54-cc6b9970df17";
    return known ? &standin::ProcessWide<TelemetryFactory>() : nullptr;
}

}  // namespace

void standin::InstallTelemetry() {
    InstallModule("Telemetry.dll",
                  {{Util::FactoryRegistrar::kLookupName, reinterpret_cast<FARPROC>(&GetFactory)}});
}
