#include "bench/FindDamaged.h"

#include "app/Errors.h"

#include <tamsel/diagnostics/DBPaycheckAnalyze.h>

#include <standin/company/CompanyFile.h>
#include <velquin/company/DBManager.h>

#include <iostream>

namespace bench {

int FindDamaged(const std::string& companyPath) {
    velhost::Require(standin::OpenCompanyFile(companyPath));
    std::vector<PayrollDataSync::BadTransactionType> found;
    const bool searched =
        PayrollDataSync::DBFindBadTransactionsInFile(DBMgr::DBManager::GetActiveFileMgr(), found);
    standin::CloseCompanyFile();
    if (!searched) {
        std::cerr << "the search for damaged transactions failed\n";
        return 1;
    }
    std::cout << found.size() << " damaged\n";
    return 0;
}

int CheckIntegrity(const std::string& companyPath, bool full) {
    velhost::Require(standin::OpenCompanyFile(companyPath));
    const Util::Status checked = standin::CheckCompanyFileIntegrity(full ? standin::IntegrityCheck::kFull
                                                                         : standin::IntegrityCheck::kQuick);
    standin::CloseCompanyFile();
    std::cout << (checked.Succeeded() ? "sound" : checked.Reason()) << "\n";
    return checked.Succeeded() ? 0 : 1;
}

}  // namespace bench
