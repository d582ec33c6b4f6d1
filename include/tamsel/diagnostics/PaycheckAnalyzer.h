#pragma once

#include <tamsel/diagnostics/DBPaycheckAnalyze.h>

namespace PayrollDataSync {

/// Finds or removes the damaged transactions of the open company. One analyzer serves one run.
class TAMSEL_API VelPaycheckAnalyzer {
public:
    VelPaycheckAnalyzer();
    VelPaycheckAnalyzer(const VelPaycheckAnalyzer&) = delete;
    VelPaycheckAnalyzer& operator=(const VelPaycheckAnalyzer&) = delete;

    bool FindCorruptTransactions(std::vector<BadTransactionType>& found);
    /// Also writes the report, when anything was removed. The answer is true even if that fails.
    bool FixCorruptTransactions(std::vector<BadTransactionType>& removed);
    /// Replaces the report. Throws CFileException.
    bool writeReportFile(const std::vector<BadTransactionType>& records) const;

    std::string m_reportPath;
    /// Whether the file at m_reportPath is this run's report, and whole.
    bool m_reportWritten = false;
};

}  // namespace PayrollDataSync
