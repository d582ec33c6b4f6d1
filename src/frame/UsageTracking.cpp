#include "frame/UsageEvents.h"

#include <velquin/base/Factories.h>
#include <velquin/windows/Rpc.h>

#include <memory>
#include <stdexcept>

namespace {

const Util::TString kIdentity(u"Tracking_Functions::CTOR()::80be2cd9-2de3-42ad-ac54-cc6b9970df17");

// The host's proxies throw by pointer, and their callers catch accordingly.
[[noreturn]] void Fail(const char* reason) {
    throw static_cast<std::exception*>(new std::runtime_error(reason));
}

Tracking_FunctionsInterface* CreateTrackingInstance(const Util::TString& identity,
                                                    const Util::ArgumentPacket& arguments) {
    Util::IFactory* factory = Util::FactoryRegistrar::GetFactory(identity, Util::TString(u"Telemetry.dll"));
    if (!factory) Fail("Tracking_FunctionsInterface -- Internal Factory Error");
    void* instance = factory->Create(arguments);
    if (!instance) Fail("Tracking_FunctionsInterface -- Invalid output from client Factory method");
    return static_cast<Tracking_FunctionsInterface*>(instance);
}

class Tracking_Functions final : public Tracking_FunctionsInterface {
public:
    void Start() override { EnsureImplementation().Start(); }
    void Stop() override { EnsureImplementation().Stop(); }
    bool IsStarted() override { return EnsureImplementation().IsStarted(); }
    void SetMuted(bool muted) override { EnsureImplementation().SetMuted(muted); }
    bool IsMuted() override { return EnsureImplementation().IsMuted(); }
    void SetProduct(const char* name) override { EnsureImplementation().SetProduct(name); }
    const char* GetProduct() override { return EnsureImplementation().GetProduct(); }
    ITracker* GetTracker() override { return EnsureImplementation().GetTracker(); }
    std::uint32_t GetEventCount() override { return EnsureImplementation().GetEventCount(); }
    void ResetEventCount() override { EnsureImplementation().ResetEventCount(); }

private:
    Tracking_FunctionsInterface& EnsureImplementation() {
        if (!m_implementation) {
            if (!m_arguments) Fail("Tracking_FunctionsInterface -- Invalid Initialization Argument Packet");
            m_implementation = CreateTrackingInstance(m_identity, *m_arguments);
        }
        return *m_implementation;
    }

    Util::TString m_identity = kIdentity;
    std::unique_ptr<Util::ArgumentPacket> m_arguments = std::make_unique<Util::ArgumentPacket0P<void>>();
    Tracking_FunctionsInterface* m_implementation = nullptr;
};

/// Empty when the system cannot make one.
Util::TString NewSessionId() {
    UUID uuid;
    RPC_CSTR text = nullptr;
    if (UuidCreate(&uuid) != RPC_S_OK || UuidToStringA(&uuid, &text) != RPC_S_OK) return {};
    const Util::TString id(reinterpret_cast<const char*>(text));
    RpcStringFreeA(&text);
    return id;
}

void Record(std::uint32_t eventId, const char* text) {
    if (ITracker* tracker = GetTracker()) tracker->RecordEvent(eventId, text, 0);
}

std::string Field(const char* key, const std::string& value) {
    return value.empty() ? "" : key + value + ',';
}

}  // namespace

Tracking_FunctionsInterface& TrackingProxyInstance() {
    static Tracking_Functions proxy;
    return proxy;
}

ITracker* GetTracker() {
    try {
        return TrackingProxyInstance().GetTracker();
    } catch (std::exception* error) {
        // Payroll work goes on without usage statistics.
        delete error;
        return nullptr;
    }
}

void SendTrackingEvent(std::uint32_t eventId, std::string event, std::string userAction,
                       std::string accessPoint, std::string parameters) {
    // The same for every event of the process, once there is one.
    static Util::TString sessionId;
    if (sessionId.IsEmpty()) sessionId = NewSessionId();
    const std::string text = Field("Event=", event) + Field("UserAction=", userAction) +
                             Field("AccessPoint=", accessPoint) + Field("PARAMS=", parameters) +
                             "SessionID=" + sessionId.c_str();
    Record(eventId, text.c_str());
}

void SendUsageEvent(const char* text) { Record(kPayrollUsageEvent, text); }
