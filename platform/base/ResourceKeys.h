#pragma once

// The keys that name a table of a resource file, as in [payroll.10200].

#include <velquin/reports/ReportModule.h>
#include <velquin/windows/Modules.h>

#include <stdexcept>
#include <string>

namespace standin {

inline int ResourceNumber(std::string_view key) { return std::stoi(std::string(key)); }

inline HINSTANCE ResourceModuleNamed(std::string_view key) {
    if (key == "payroll") return GetVelPInstance();
    if (key == "application") return GetVelWinInstance();
    if (key == "reports") return GetVelWRptInstance();
    throw std::logic_error("Unknown resource module " + std::string(key));
}

}  // namespace standin
