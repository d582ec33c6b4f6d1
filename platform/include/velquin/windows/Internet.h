#pragma once

/// Whether the machine is online.
bool InternetGetConnectedState();
