#include <tamsel/payrollcenter/RowStatus.h>

#include <velquin/base/Strings.h>
#include <velquin/forms/Look.h>

namespace {

constexpr std::int16_t kStatusTextList = 11240;

std::vector<Util::TString> LoadStatusTexts() {
    std::vector<Util::TString> texts;
    for (std::int16_t entry = 1; entry <= static_cast<std::int16_t>(RowStatus::InProgress); ++entry)
        texts.push_back(Util::LoadText(GetVelPInstance(), {kStatusTextList, entry}));
    return texts;
}

struct Span {
    std::int32_t lastDay;
    std::int32_t daysInUnit;
    const char* unit;
};

constexpr Span kSpans[] = {{13, 1, "Days"}, {60, kDaysInWeek, "Weeks"}, {180, 30, "Months"}};

}  // namespace

const Util::TString& GetStatusText(RowStatus status) {
    static const std::vector<Util::TString> s_payrollStatusTexts = LoadStatusTexts();
    return s_payrollStatusTexts.at(static_cast<std::size_t>(status) - 1);
}

bool IsStatusText(const Util::TString& text, RowStatus status) {
    return Util::EqualIgnoringCase(text, GetStatusText(status));
}

bool IsRejectedStatusText(const Util::TString& text) {
    return Util::EqualIgnoringCase(text, "Rejected") || Util::EqualIgnoringCase(text, "Agency rejected");
}

Util::TString FormatDueText(DateType32 due, DateType32 reference) {
    // The null date is long past; a date that no calendar has is no day to count to.
    const auto isImpossible = [](DateType32 date) { return !date.IsZero() && !LegalDate(date); };
    if (isImpossible(due) || isImpossible(reference)) return {};
    if (due < reference) return "Overdue";
    if (due == reference) return "Due";
    if (due == DateAdd(reference, 1)) return "Tomorrow";
    const std::int32_t days = Date2JDate(due) - Date2JDate(reference);
    for (const Span& span : kSpans)
        if (due <= DateAdd(reference, span.lastDay))
            return Util::FormatString("%d %s", days / span.daysInUnit, span.unit);
    return "> 6 Months";
}

void DrawPaymentStatusIcon(GDrawDeviceType* device, const RECT& rect, const Util::TString& status) {
    using enum RowStatus;
    if (IsStatusText(status, Overdue)) return DrawStatusIconInRect(device, rect, StatusIcon::Overdue);
    for (const RowStatus pending : {Due, ToPrint, ToSend, InProgress})
        if (IsStatusText(status, pending)) return DrawStatusIconInRect(device, rect, StatusIcon::Attention);
}
