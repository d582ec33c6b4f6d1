#pragma once

#include "support/TempFolder.h"

#include <sys/types.h>

#include <vector>

struct ProcessResult {
    /// 128 and the signal's number when a signal ended it.
    int exitCode = 0;
    std::string out;
    std::string err;
};

/// A running program. Its first word is a path, or a name to look up in PATH. It has this process's
/// environment, with the settings of `environment`, each "NAME=value", in the place of those of their names.
class Process {
public:
    explicit Process(std::vector<std::string> words, const std::string& input = {},
                     const std::vector<std::string>& environment = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void Kill() const;
    ProcessResult Wait();

private:
    TempFolder m_streams;
    pid_t m_id = 0;
};

/// The file-and-pay service's credentials, as velhost reads them from its environment.
struct Setting {
    const char* name;
    const char* value;
};
inline constexpr Setting kGatewayCredentials[] = {
    {"VELHOST_GATEWAY_SENDER_ID", "SENDER-7"},
    {"VELHOST_GATEWAY_SUBSCRIPTION_KEY", "sub-secret-51"},
    {"VELHOST_GATEWAY_SERVICE_KEY", "svc-secret-52"},
};
/// The same, each "NAME=value", for the environment of a program that is started.
std::vector<std::string> GatewayCredentials();

/// Runs velhost to its end, with `home` as its start-up folder.
ProcessResult RunVelhost(const TempFolder& home, std::vector<std::string> arguments,
                         const std::string& input = {}, const std::vector<std::string>& environment = {});
