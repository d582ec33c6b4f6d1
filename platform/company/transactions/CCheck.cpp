/*
 * Edits a check against a copy of itself: the copy marks an edit as open, moves forward with each
 * successful save, and is what ending the edit puts back, so unsaved changes are dropped and saved
 * ones stay.
 */
#include <standin/company/Transactions.h>
#include <velquin/company/CCheck.h>

HRESULT CCheck::BeginEdit() {
    if (m_saved) return E_UNEXPECTED;
    const MasterType stored(Master().id, Master().view);
    if (!stored.IsValid() || stored.Data().revision != Master().revision) return E_FAIL;
    m_saved = m_transaction;
    return S_OK;
}

Util::TString CCheck::TakeCheckNumber() {
    Util::TString& number = m_transaction.GetMaster().Data().number;
    // A number already there is kept; a failed lookup leaves it empty, so a later call asks again.
    if (number.IsEmpty()) number = standin::NextCheckNumber(m_transaction.Source().Data().account);
    return number;
}

HRESULT CCheck::Save() {
    if (!m_saved) return E_UNEXPECTED;
    RETURN_IF_FAILED(standin::RecordTransaction(m_transaction).Code());
    m_saved = m_transaction;
    return S_OK;
}

void CCheck::EndEdit() {
    if (m_saved) m_transaction = *std::exchange(m_saved, std::nullopt);
}
