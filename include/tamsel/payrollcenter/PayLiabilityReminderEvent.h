#pragma once

#include <tamsel/export.h>

#include <velquin/base/TString.h>

#include <utility>

/// One liability payment reminder as the reminder service takes it: five texts, formatted already.
/// A move copies, and so leaves the source as it was.
class TAMSEL_API PayLiabilityReminderEvent {
public:
    PayLiabilityReminderEvent() = default;
    PayLiabilityReminderEvent(const PayLiabilityReminderEvent&) = default;
    // The texts are shared, not moved.
    PayLiabilityReminderEvent(PayLiabilityReminderEvent&& other) noexcept
        : PayLiabilityReminderEvent(std::as_const(other)) {}  // NOLINT(performance-move-constructor-init)
    PayLiabilityReminderEvent& operator=(const PayLiabilityReminderEvent&) = default;
    PayLiabilityReminderEvent& operator=(PayLiabilityReminderEvent&& other) noexcept {
        return *this = std::as_const(other);
    }
    ~PayLiabilityReminderEvent() = default;

    Util::TString getDueDate() const { return m_dueDate; }
    Util::TString getAmount() const { return m_amount; }
    Util::TString getPayementName() const { return m_paymentName; }
    Util::TString getPaymentMethod() const { return m_paymentMethod; }
    Util::TString getPaymentPeriod() const { return m_paymentPeriod; }

    void setDueDate(Util::TString text) { m_dueDate = std::move(text); }
    void setAmount(Util::TString text) { m_amount = std::move(text); }
    void setPayementName(Util::TString text) { m_paymentName = std::move(text); }
    void settPaymentMethod(Util::TString text) { m_paymentMethod = std::move(text); }
    void setPaymentPeriod(Util::TString text) { m_paymentPeriod = std::move(text); }

private:
    Util::TString m_dueDate;
    Util::TString m_amount;
    Util::TString m_paymentName;
    Util::TString m_paymentMethod;
    Util::TString m_paymentPeriod;
};
