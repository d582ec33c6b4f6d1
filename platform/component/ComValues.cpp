#include <standin/component/ComValues.h>

namespace standin {

ComDate::ComDate(DateType32 day, int hour, int minute, int second) {
    if (day.IsZero()) return;
    SYSTEMTIME time;
    time.wYear = day.GetYear();
    time.wMonth = day.GetMonth();
    time.wDay = day.GetDay();
    time.wHour = hour;
    time.wMinute = minute;
    time.wSecond = second;
    if (!SystemTimeToVariantTime(time, &value)) throw _com_error(E_INVALIDARG);
}

DateType32 ComDate::Day() const {
    SYSTEMTIME time;
    if (value == 0 || !VariantTimeToSystemTime(value, &time)) return NullDate();
    return CreateDate(time.wDay, time.wMonth, time.wYear);
}

void ComBytes::Keep(SAFEARRAY* array) {
    if (array == Lend()) return;
    SAFEARRAY* copy = nullptr;
    SafeArrayCopy(array, &copy);
    m_arrays.emplace_back(copy, &SafeArrayDestroy);
}

std::string TextOf(const char16_t* text) { return text ? Util::WideToAnsi(text) : std::string(); }

void HandOut(const std::string& value, BSTR* raw) { *raw = _bstr_t(value).Detach(); }

void HandOut(const TextList& value, Rules::IRulesList** raw) { *raw = MakeRulesList(value).Detach(); }

}  // namespace standin
