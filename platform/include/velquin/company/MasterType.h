#pragma once

#include <velquin/company/CPaymentTemplate.h>
#include <velquin/company/TransactionData.h>

/// The header of a transaction. It is a value: changing it changes nothing in the company file.
class MasterType {
public:
    MasterType() = default;
    explicit MasterType(MasterData data) : m_data(std::move(data)) {}
    /// Reads the header. One that is not there is not valid, and empty throughout.
    MasterType(TransPtrType id, TViewType view);

    bool IsValid() const { return m_data.id != 0; }
    TransPtrType GetRecNum() const { return m_data.id; }
    TViewType GetViewType() const { return m_data.view; }
    DateType32 GetDate() const { return m_data.date; }
    DateType32 GetAccrualPeriodBeginDate() const { return m_data.periodBegin; }
    CPaymentTemplate GetPaymentTemplate() const { return CPaymentTemplate(m_data.paymentTemplate); }

    void SetDate(DateType32 date) { m_data.date = date; }
    void SetAccrualPeriodBeginDate(DateType32 date) { m_data.periodBegin = date; }
    void SetPaymentTemplate(const CPaymentTemplate& value) { m_data.paymentTemplate = value.GetRecNum(); }
    void SetPaymentPeriodDescription(const Util::TString& text) { m_data.periodDescription = text; }
    void SetSettlementDate(DateType32 date) { m_data.settlementDate = date; }
    void SetIsEfePayment(bool isEPayment) { m_data.isEPayment = isEPayment; }

    const MasterData& Data() const { return m_data; }
    MasterData& Data() { return m_data; }

private:
    MasterData m_data;
};

inline bool MasterExists(TransPtrType id, TViewType view) { return MasterType(id, view).IsValid(); }

/// The transaction's check number; empty when it has none.
inline Util::TString GetDocFromMaster(TransPtrType id, TViewType view) {
    return MasterType(id, view).Data().number;
}
