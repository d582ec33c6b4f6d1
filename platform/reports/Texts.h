#pragma once

#include <velquin/base/Strings.h>
#include <velquin/forms/Messages.h>
#include <velquin/reports/ReportDates.h>
#include <velquin/reports/ReportModule.h>

namespace standin {

// The engine's string lists.
inline constexpr std::int16_t kRowCaptions = 7400;
inline constexpr std::int16_t kReportTitles = 7401;
inline constexpr std::int16_t kColumnCaptions = 7402;
inline constexpr std::int16_t kFieldCaptions = 7403;
inline constexpr std::int16_t kPhrases = 7404;

enum class Phrase : std::int16_t {
    TotalOf = 1,
    AllDates = 2,
    FromDate = 3,
    ThroughDate = 4,
    FromDateThroughDate = 5,
    PaidThrough = 6,
    Prepared = 7,
    NumberedTitle = 8,
    NoSuchReport = 20,
    CannotCreate = 21,
    SwitchedOff = 22,
    EndsBeforeItBegins = 23,
    CannotBuildAxis = 24,
    NoDrillDown = 25,
    NoSuchCommand = 26,
};

template <class Index>
Util::TString EngineText(std::int16_t list, Index index) {
    return Util::LoadText(GetVelWRptInstance(), {list, static_cast<std::int16_t>(index)});
}

inline Util::TString Say(Phrase phrase, MessageParameters parameters = {}) {
    return FillParameters(EngineText(kPhrases, phrase), parameters);
}

template <class Number>
Util::TString NumberText(Number number) {
    return Util::FormatString("%d", static_cast<int>(number));
}

/// Throws std::runtime_error.
[[noreturn]] void Refuse(Phrase phrase, MessageParameters parameters = {});

Util::TString DescribeDates(DateRange dates);

}  // namespace standin
