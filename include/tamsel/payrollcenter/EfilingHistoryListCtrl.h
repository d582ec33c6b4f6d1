#pragma once

#include <tamsel/frame/RowList.h>

#include <velquin/company/RecordNumber.h>

struct EfilingHistoryRow {
    RecordNumber recordId;
    DateType32 filedDate;
    Util::TString status;
    /// The status key that it shows, such as "AgencyAck".
    Util::TString statusKey;
    /// The form and its agency, as in "Form 941 (Internal Revenue Service)".
    Util::TString form;
    Util::TString period;
    Util::TString confirmation;
    Util::TString linkText;
    Util::TString ackNumber;
};

/// The tax forms filed electronically, the last filed first.
class TAMSEL_API EfilingHistoryListCtrl final : public RowList<EfilingHistoryRow> {
public:
    enum ColumnIndex { kFiledDate, kStatus, kForm, kPeriod, kConfirmation, kAckNumber, kLink };
    static constexpr FormObjId kListObject = 11459;

    EfilingHistoryListCtrl();

    void PopulateEfilingHistoryVector();

private:
    const Columns& GetColumns() const override;
    FormParam OnCellClick(std::int32_t row, std::int32_t column) override;
};
