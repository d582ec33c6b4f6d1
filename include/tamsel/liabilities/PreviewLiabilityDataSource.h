#pragma once

#include <tamsel/liabilities/FilingsAndPaymentsModel.h>

#include <velquin/company/CAccnt.h>
#include <velquin/forms/TransactionForm.h>

/// The liability checks that the host's form shows when the user pays the ticked liabilities: one for each
/// payment, or for each group of payments of a user-defined template to one payee in one year.
class TAMSEL_API PreviewLiabilityDataSource : public TransactionFormDataSource {
public:
    /// Copies the ticked payments; the caller's stay as they are.
    PreviewLiabilityDataSource(IFilingsAndPaymentsModel* model, std::vector<UpcomingPayment*> payments,
                               CAccnt account);
    PreviewLiabilityDataSource(const PreviewLiabilityDataSource&) = delete;
    PreviewLiabilityDataSource& operator=(const PreviewLiabilityDataSource&) = delete;
    ~PreviewLiabilityDataSource() override;

    bool OnGetData() override;
    bool OnNext(std::int16_t* result) override;
    std::int32_t GetTotalTransactionCount() override { return m_totalToPreview; }
    std::int32_t GetCurrentTransactionCount() override { return m_currentNumber; }
    void IncrementSource() override;
    void DecrementSource() override;

    std::int32_t GetTotalNumberToPreview() const { return m_totalToPreview; }
    /// Counts from 1, as the form shows it.
    std::int32_t GetCurrentPaymentIndex() const { return m_currentNumber; }
    /// Fills the edit record with the check of the next ticked payment from the position on.
    bool GetCurrentPaymentForPreview(TEditTag* edit);

protected:
    /// Adds the ticked payments to the number to preview.
    void SetTotalCount();

private:
    void GroupUpcomingPayments(const std::vector<UpcomingPayment*>& payments);

    IFilingsAndPaymentsModel* m_model;
    UpcomingPayment* m_current = nullptr;
    std::vector<std::unique_ptr<UpcomingPayment>> m_grouped;
    std::int32_t m_totalToPreview = 0;
    std::int32_t m_position = 0;
    std::int32_t m_currentNumber = 1;
    bool m_movedOn = false;
    CAccnt m_account;
};
