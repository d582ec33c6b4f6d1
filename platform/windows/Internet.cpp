#include <velquin/base/Switches.h>
#include <velquin/windows/Internet.h>

// Nothing here uses the network, so the machine counts as online until switches.ini says otherwise.
bool InternetGetConnectedState() { return !KillSwitchHelper::IsFeatureEnabled("Network", "Offline"); }
