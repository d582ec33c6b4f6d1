#pragma once

/// Notification: the payroll subscription, or the status of one of its features, has changed.
struct CNotifyPayrollSvcStatusChange {};

/// Notification: the payroll service was asked for updates.
struct CUpdatePayrollCalled {};

/// Notification: payroll data was sent to the payroll service.
struct CNotifySentOnlinePayroll {};
