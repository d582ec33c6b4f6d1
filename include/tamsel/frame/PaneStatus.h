#pragma once

namespace PayrollCenter {

/// How pressing the work of a pane is.
enum class Status { Overdue = 0, Due = 1, NothingPressing = 2 };

}  // namespace PayrollCenter
