#include "app/panes/OpenPane.h"
#include "app/panes/Panes.h"
#include "fuzz/inputs/Inputs.h"
#include "fuzz/inputs/Workplace.h"

#include <tamsel/payrollcenter/SavedFilingListCtrl.h>

#include <filesystem>
#include <fstream>

namespace fuzz {
namespace {

namespace fs = std::filesystem;

/// A name that the system takes as one entry of a folder, and not as a way out of it.
bool IsEntryName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == name.npos;
}

/// Makes the file, where the system allows such names.
void PutFiling(const fs::path& root, std::string_view folder, std::string_view name) {
    if (!IsEntryName(folder) || !IsEntryName(name)) return;
    std::error_code error;
    fs::create_directories(root / fs::path(folder), error);
    if (!error) std::ofstream(root / fs::path(folder) / fs::path(name)) << "%PDF-1.4\n";
}

}  // namespace

void FeedSavedFilings(std::string_view input) {
    Workplace& workplace = Workplace::Get();
    workplace.OpenCompany();
    const fs::path root = workplace.Home() + "/TaxFormHistory";
    fs::remove_all(root);

    for (std::string_view rest = input; !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        const std::size_t slash = line.find('/');
        const std::string_view folder = line.substr(0, slash);
        const std::string_view name = slash == line.npos ? line : line.substr(slash + 1);
        // As the list and its clicks take a name apart.
        MatchesSavedFilingName(Util::TString(name), Util::TString(folder));
        ParseFilingDate(Util::TString(name));
        GetSavedFilingPath(Util::TString(name));
        if (slash != line.npos) PutFiling(root, folder, name);
    }

    workplace.Host().Perform([&] {
        const standin::FormDriver form =
            workplace.Host().ShowPane(velhost::PaneNamed("saved-filings")).Form();
        for (int row = 0; row < static_cast<int>(form.List().rows.size()); ++row)
            form.ClickCell(row, SavedFilingListCtrl::kFileName);
    });
    workplace.Host().ClosePane();
}

}  // namespace fuzz
