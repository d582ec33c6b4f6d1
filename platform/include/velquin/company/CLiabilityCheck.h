#pragma once

#include <velquin/company/CCheck.h>

/// A payment of payroll liabilities, by check or electronic.
class CLiabilityCheck final : public CCheck {
public:
    static HRESULT Create(TransPtrType id, std::unique_ptr<CLiabilityCheck>* check) {
        return Open(id, TVIEW_LIABCHECK, check);
    }

    CPaymentTemplate GetPaymentTemplate() const { return GetTransaction().GetMaster().GetPaymentTemplate(); }
    DateType32 GetAccrualBeginDate() const { return Master().periodBegin; }
    DateType32 GetAccrualEndDate() const { return GetTransaction().Source().GetThruDate(); }
    Util::TString GetPeriodText() const { return Master().periodDescription; }

    bool IsEPayment() const { return Master().isEPayment; }
    DateType32 GetSettlementDate() const { return Master().settlementDate; }
    /// The latest status key of the e-file history, such as "AgencyAck"; empty before the first.
    Util::TString GetEFPStatusKey() const;
    /// What the file-and-pay service calls the payment; empty until it has said.
    Util::TString GetReferenceText() const;
};
