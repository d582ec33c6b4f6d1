#pragma once

#include <tamsel/frame/RowList.h>

struct SavedFilingRecord {
    DateType32 filingDate;
    Util::TString formName;
    /// Within the form's folder of filings.
    Util::TString fileName;
};

/// The filed tax forms that were saved as PDF files, newest first, one folder for each form.
class TAMSEL_API SavedFilingListCtrl final : public RowList<SavedFilingRecord> {
public:
    enum ColumnIndex { kFilingDate, kFormName, kFileName };
    static constexpr FormObjId kListObject = 11460;

    SavedFilingListCtrl();

    void PopulateSavedFilings();
    Util::TString GetSavedFilingCellText(std::int32_t row, std::int32_t column) const {
        return GetCellText(row, column);
    }

private:
    const Columns& GetColumns() const override;
    FormParam OnCellClick(std::int32_t row, std::int32_t column) override;
};

// How the folders of filings are read. A name is a plain name, without its folder.

/// The names of a folder's files and folders; `pattern` is the folder followed by "\*".
TAMSEL_API std::vector<Util::TString> ListFolderEntries(const Util::TString& pattern);
/// As in "20240131_941.pdf", whatever the case.
TAMSEL_API bool MatchesSavedFilingName(const Util::TString& name, const Util::TString& formId);
/// The date that the name begins with; the null date when it does not.
TAMSEL_API DateType32 ParseFilingDate(const Util::TString& name);
/// Empty for a name without "_".
TAMSEL_API Util::TString GetFormIdFromFileName(const Util::TString& name);
TAMSEL_API Util::TString GetSavedFilingPath(const Util::TString& name);
