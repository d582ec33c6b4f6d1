#include "reports/Texts.h"

#include <stdexcept>

namespace standin {

void Refuse(Phrase phrase, MessageParameters parameters) {
    throw std::runtime_error(Say(phrase, parameters).c_str());
}

Util::TString DescribeDates(DateRange dates) {
    const Util::TString from = DateToString(dates.from, YearFormat::Long);
    const Util::TString to = dates.to == HighDate() ? "" : DateToString(dates.to, YearFormat::Long);
    if (from.IsEmpty()) return to.IsEmpty() ? Say(Phrase::AllDates) : Say(Phrase::ThroughDate, {to});
    return to.IsEmpty() ? Say(Phrase::FromDate, {from}) : Say(Phrase::FromDateThroughDate, {from, to});
}

}  // namespace standin
