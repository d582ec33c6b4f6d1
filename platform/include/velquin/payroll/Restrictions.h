#pragma once

/// The payroll service's restrictions on what may be changed in the company. Support staff suspend them
/// with the support password for as long as their work lasts.
class PSRestrictionsPasswordManager {
public:
    static bool IsSuspended();
    static void Unsuspend();
};
