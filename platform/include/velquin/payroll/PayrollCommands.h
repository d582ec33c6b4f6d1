#pragma once

#include <cstdint>

class CPaySchedule;

/// The commands of the host's payroll menus. A menu may hand on a number that has no name here.
enum class PayrollCommand : std::int32_t {
    UnscheduledPayroll = 715,
    DepositTaxRefund = 927,
    TerminationCheck = 2381,
    CustomLiabilityPayments = 2393,
};

/// False when the number is no payroll command.
bool VelPayDoCommand(PayrollCommand command);

/// Fetches the payroll service's updates.
void VelPayrollUpdate();

/// Runs the next payroll of the schedule.
void VelDoScheduledPayEmployee(const CPaySchedule& schedule);
