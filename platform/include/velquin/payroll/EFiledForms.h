#pragma once

// The tax forms that the company filed electronically, and the history of each filing.

#include <velquin/base/Date.h>
#include <velquin/base/Status.h>
#include <velquin/company/RecordNumber.h>
#include <velquin/windows/Types.h>

#include <optional>
#include <vector>

class VelPayrollTaxForm {
public:
    RecordNumber GetRecordId() const { return m_recordId; }
    /// The company's form template, as VelPayrollTaxFormTemplate::GetID names it.
    RecordNumber GetFormTemplateId() const { return m_formTemplateId; }
    /// A status key, such as "EFESubmit" or "AgencyAck".
    const Util::TString& GetEfpFilingStatus() const { return m_status; }
    DateType32 GetPeriodBeginDate() const { return m_periodBegin; }
    DateType32 GetPeriodEndDate() const { return m_periodEnd; }
    const Util::TString& GetConfirmationCode() const { return m_confirmationCode; }
    const Util::TString& GetAgencyAckNum() const { return m_agencyAckNumber; }

private:
    friend class VelPayrollTaxFormBusinessObject;

    RecordNumber m_recordId = 0;
    RecordNumber m_formTemplateId = 0;
    Util::TString m_status;
    DateType32 m_periodBegin;
    DateType32 m_periodEnd;
    Util::TString m_confirmationCode;
    Util::TString m_agencyAckNumber;
};

class VelPayrollTaxFormBusinessObject {
public:
    /// In the order in which they were filed. E_FAIL without a company.
    HRESULT GetCollection(std::vector<VelPayrollTaxForm>& forms) const;
};

namespace EFP {

enum class EFPHistoryType : std::int32_t { Payment = 0, Filing = 1 };

struct AuditTimestampRec {
    RecordNumber recordId = 0;
    /// Seconds since 1970, in UTC; zero when the trail has none.
    std::int64_t timestamp = 0;
};

class EFPAuditTrail {
public:
    /// Fills in when each filing was sent. Answers how many it found.
    static int GetAuditTrailTimestamps(std::vector<AuditTimestampRec>& records, EFPHistoryType type);
};

}  // namespace EFP

/// Every step of a filing, oldest first.
class FilingAuditTrail {
public:
    static void Create(RecordNumber form);
};

namespace standin {

/// A filing that the service has been sent.
struct EFiledForm {
    RecordNumber formTemplate = 0;
    DateType32 periodBegin;
    DateType32 periodEnd;
    std::int64_t filedAt = 0;
    Util::TString status;
    Util::TString confirmationCode;
    Util::TString agencyAckNumber;
    Util::TString message;
};

/// Answers the filing's record id, or 0 when it could not be kept.
RecordNumber AddEFiledForm(const EFiledForm& form);
/// The service's answer to the filing.
Util::Status AnswerEFiledForm(RecordNumber form, const Util::TString& status,
                              const Util::TString& agencyAckNumber, const Util::TString& message);
/// Null when there is no such filing.
std::optional<EFiledForm> EFiledFormOf(RecordNumber form);

}  // namespace standin
