#pragma once

#include <tamsel/frame/RowList.h>

#include <velquin/company/RecordNumber.h>

class CLiabilityCheck;

struct EPaymentHistoryRow {
    TransPtrType txnId;
    DateType32 date;
    /// What the agency or the service has made of it, such as "Agency accepted".
    Util::TString statusText;
    /// The status key that it shows, such as "AgencyAck".
    Util::TString statusKey;
    Util::TString paymentName;
    Util::TString periodText;
    /// As recorded: negative. The list shows it the other way round.
    BalType amount;
    /// "Upon Receipt", or the day that the money leaves the account.
    Util::TString settlementText;
    Util::TString referenceText;
    Util::TString auditLinkText;
    Util::TString agencyAckNumber;
};

/// The liability payments made electronically, newest first, whose payees the user may see. A check that
/// cannot be read is left out, and the others are shown.
class TAMSEL_API PayLiabHistoryEPaymentsListCtrl final : public RowList<EPaymentHistoryRow> {
public:
    enum ColumnIndex {
        kDate,
        kStatus,
        kPaymentName,
        kPeriod,
        kAmount,
        kSettlement,
        kReference,
        kAgencyAckNumber,
        kAuditLink
    };
    static constexpr FormObjId kListObject = 11441;

    PayLiabHistoryEPaymentsListCtrl();

    void PopulateRecentLiabilityChecksVector();
    void BuildEPaymentRow(const CLiabilityCheck& check, TransPtrType txnId);

private:
    const Columns& GetColumns() const override;
    FormParam OnCellClick(std::int32_t row, std::int32_t column) override;
};
