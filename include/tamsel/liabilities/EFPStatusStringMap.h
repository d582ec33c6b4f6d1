#pragma once

#include <tamsel/export.h>

#include <velquin/base/TString.h>
#include <velquin/company/RecordNumber.h>

#include <map>

namespace LiabilityPayment {

/// What the user reads for the states of an e-payment or an e-filing. Case does not matter in a key.
class TAMSEL_API EFPStatusStringMap {
public:
    /// The keys by which the file-and-pay service and the company file name the states.
    struct InterfaceConstantStrings {
        Util::TString velSent = "VelSent";
        Util::TString efeSubmit = "EFESubmit";
        Util::TString agencySubmit = "AgencySubmit";
        Util::TString agencyAck = "AgencyAck";
        Util::TString agencyReject = "AgencyReject";
        Util::TString efeReject = "EFEReject";
        Util::TString velVoid = "VelVoid";
    };

    EFPStatusStringMap();
    void Init();

    /// Made on first use and kept to the end of the process. Null only when memory has run out.
    static const InterfaceConstantStrings* GetkStrs();

    // The text of an unknown key is empty.
    Util::TString GetStatusString(Util::TString key);
    Util::TString GetDetailedStatusString(Util::TString key);

    static bool IsRejectedStatus(Util::TString key);

private:
    struct KeyOrder {
        bool operator()(const Util::TString& left, const Util::TString& right) const;
    };
    using Texts = std::map<Util::TString, Util::TString, KeyOrder>;

    static InterfaceConstantStrings* s_pInterfaceConstantStrings;

    Texts m_shortTexts;
    Texts m_detailedTexts;
};

/// A sentence about the state; empty for one that needs none.
TAMSEL_API Util::TString EFPGetStatusMessage(const Util::TString& key);

/// The number under which the agency accepted an e-payment; empty until it has.
TAMSEL_API Util::TString GetEPayAgencyAckNum(TransPtrType transaction);

/// The host's list of self-tests expects it. It has nothing to check, and succeeds.
TAMSEL_API Util::Status TestLiabilityPayment();

}  // namespace LiabilityPayment
