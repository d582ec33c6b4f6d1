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

/// Makes the file, where the system allows such a name.
void PutFiling(const fs::path& root, std::string_view folder, std::string_view name) {
    std::error_code error;
    const fs::path directory = root / fs::path(folder);
    fs::create_directories(directory, error);
    if (!error) std::ofstream(directory / fs::path(name)) << "%PDF-1.4\n";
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
        const Util::TString name(line.substr(line.find('/') + 1));
        const Util::TString folder(line.substr(0, line.find('/')));
        // As the list and its clicks take a name apart.
        MatchesSavedFilingName(name, folder);
        ParseFilingDate(name);
        GetSavedFilingPath(name);
        if (line.find('/') != line.npos && line.find('\0') == line.npos)
            PutFiling(root, folder.View(), name.View());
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
