#pragma once

// The dashboard commands refresh the Payroll Centre's subscription status pane. The pane is built on the
// frame, not under it, so it hands the frame these calls when one is made; until then no pane is open, and
// the commands only call the payroll service.

struct SubscriptionPaneCalls {
    /// Each does nothing while no pane is open.
    void (*refresh)(bool rebuild) = nullptr;
    void (*validateAndRefresh)() = nullptr;
};

void SetSubscriptionPaneCalls(const SubscriptionPaneCalls& calls);
