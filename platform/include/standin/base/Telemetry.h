#pragma once

namespace standin {

/// Installs Telemetry.dll. Its tracker writes each event to the log, as "Usage event ID: TEXT", and
/// sends nothing anywhere.
void InstallTelemetry();

}  // namespace standin
