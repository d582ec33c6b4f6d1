#pragma once

#include <velquin/company/CAbstractEdListElement.h>
#include <velquin/company/RateHistory.h>

struct WorkersCompCodeFields {
    Util::TString description = {};
};

/// A class of work for workers' compensation insurance. Its rates are per 100 of wages.
class CWorkersCompCode : public EdListElement<EdListTypeType::WorkersCompCode, WorkersCompCodeFields> {
public:
    using EdListElement::EdListElement;

    Util::TString GetDescription() const { return Data().description; }

    // These read the company file at every call.
    RateHistory GetRateHistory() const { return RateHistory(RateKind::WorkersComp, GetRecNum()); }
    void CopyRateHistory(RateHistory& history) const { history = GetRateHistory(); }
    /// Today's rate, and the one after it.
    RatePeriod GetCurrentRate() const;
    RatePeriod GetNextRate() const;

    /// Saves at once, as a change of the code.
    Util::Status SaveRate(DateType32 start, const BalType& rate) const;
};
