#pragma once

#include <velquin/base/Status.h>

#include <string>

namespace velhost::sample {

struct Size {
    int employees = 12;
    int years = 2;
};

inline constexpr Size kLargestSize{.employees = 10'000, .years = 50};

/// Writes a company file, and the folders on its way, and leaves it closed. It holds a small builder in
/// California whose payroll ends today. The same size on the same day gives the same rows.
Util::Status CreateCompany(const std::string& path, Size size);

}  // namespace velhost::sample
