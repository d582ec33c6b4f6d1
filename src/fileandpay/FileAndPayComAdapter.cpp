/*
 * Converts between the host's values and COM types for the adapters built on this class, and keeps
 * a result code for each adapter. The date conversions treat zero on either side as "no date" and
 * answer it with the other side's empty value. Array and date conversions reset their result
 * before they test the input, so a refused input does not leave an old value behind.
 */
#include <tamsel/fileandpay/FileAndPayComAdapter.h>

#include <velquin/base/Log.h>

#include <algorithm>
#include <ctime>
#include <limits>

namespace {

constexpr Util::LogChannel kLog{"fileandpaycomadapter", Util::LogLevel::Error, Util::LogEvent::General};

// In COM's calendar 0.0 is also midnight on 30 December 1899, so that moment cannot be told from
// no date.
constexpr DATE kNoDate = 0.0;
constexpr int kTmBaseYear = 1900;
constexpr int kFirstDateTimeYear = 1970;

SYSTEMTIME MidnightOf(DateType32 date) {
    SYSTEMTIME time;
    time.wYear = date.GetYear();
    time.wMonth = date.GetMonth();
    time.wDay = date.GetDay();
    return time;
}

}  // namespace

FileAndPayComAdapter::FileAndPayComAdapter() = default;

FileAndPayComAdapter::FileAndPayComAdapter(const FileAndPayComAdapter& other)
    : m_result(other.GetHResult()) {}

FileAndPayComAdapter& FileAndPayComAdapter::operator=(const FileAndPayComAdapter& other) {
    if (this != &other) CopyFieldsFrom(other);
    return *this;
}

FileAndPayComAdapter::~FileAndPayComAdapter() = default;

HRESULT FileAndPayComAdapter::GetHResult() const { return m_result; }

void FileAndPayComAdapter::CopyFieldsFrom(const FileAndPayComAdapter& other) {
    m_result = other.GetHResult();
}

VARIANT_BOOL FileAndPayComAdapter::BoolToVariantBool(bool flag) const {
    return flag ? VARIANT_TRUE : VARIANT_FALSE;
}

bool FileAndPayComAdapter::VariantBoolToBool(VARIANT_BOOL flag) const { return flag == VARIANT_TRUE; }

HRESULT FileAndPayComAdapter::CreateCharArrayFromSafeArray(char** bytes, std::uint64_t& count,
                                                           SAFEARRAY* array) const {
    count = 0;
    if (bytes) *bytes = nullptr;
    if (!bytes || !array) return E_INVALIDARG;
    VARTYPE type = VT_EMPTY;
    SafeArrayGetVartype(array, &type);
    // Only a one-dimensional array of bytes can be copied in one piece. If its type cannot be
    // read, type stays VT_EMPTY and the array is refused as well.
    if (type != VT_UI1 || SafeArrayGetDim(array) != 1) return E_INVALIDARG;

    std::int32_t upper = 0;
    std::int32_t lower = 0;
    RETURN_IF_FAILED(SafeArrayGetUBound(array, 1, &upper));
    RETURN_IF_FAILED(SafeArrayGetLBound(array, 1, &lower));
    // Both bounds are inclusive: 0 to 4 makes 5 bytes, and the 0 to -1 of an empty array makes 0.
    // The subtraction is done in 64 bits, where it cannot overflow. The caller owns the buffer and
    // frees it with delete[].
    count = std::int64_t{upper} - lower + 1;
    *bytes = new char[count];

    void* data = nullptr;
    RETURN_IF_FAILED(SafeArrayAccessData(array, &data));
    std::copy_n(static_cast<const char*>(data), count, *bytes);
    return SafeArrayUnaccessData(array);
}

HRESULT FileAndPayComAdapter::CreateSafeArrayFromCharArray(SAFEARRAY*& array, const char* bytes,
                                                           std::uint64_t count) const {
    array = nullptr;
    if (!bytes) return E_INVALIDARG;
    // The lower bound is 0, so 4 bytes get the upper bound 3, which the opposite conversion counts
    // as 4 again. The caller owns the array.
    array = SafeArrayCreateVector(VT_UI1, 0, count);
    if (!array) {
        Util::Log(kLog)("Failed when creating SafeArrayCreateVector.");
        return E_OUTOFMEMORY;
    }

    void* data = nullptr;
    RETURN_IF_FAILED(SafeArrayAccessData(array, &data));
    std::copy_n(bytes, count, static_cast<char*>(data));
    return SafeArrayUnaccessData(array);
}

HRESULT FileAndPayComAdapter::DATEFromDateType(DATE& result, DateType32 date) const {
    result = kNoDate;
    if (date.IsZero()) return S_OK;
    // A system may take 30 February for a day in March, so the date must survive the way back.
    const SYSTEMTIME time = MidnightOf(date);
    // The date is converted into a variable of its own, so that result still says "no date" when
    // the date is refused. 30 February, for one, would come back as a day in March and differ from
    // time.
    DATE converted = kNoDate;
    SYSTEMTIME back;
    if (!SystemTimeToVariantTime(time, &converted) || !VariantTimeToSystemTime(converted, &back) ||
        back != time)
        return E_INVALIDARG;
    result = converted;
    return S_OK;
}

HRESULT FileAndPayComAdapter::DateTypeFromDATE(DateType32& result, DATE date) const {
    result = NullDate();
    if (date == kNoDate) return S_OK;
    // A DATE outside the calendar's range is not reported by the code. It becomes -1/-1/-1, which
    // keeps it apart from the null date.
    if (SYSTEMTIME time; VariantTimeToSystemTime(date, &time))
        result.Set(time.wMonth, time.wDay, time.wYear);
    else
        result.Set(-1, -1, -1);
    return S_OK;
}

HRESULT FileAndPayComAdapter::DATEFromVelDateTimeType(DATE& result, std::uint32_t dateTime) const {
    result = kNoDate;
    if (dateTime == 0) return S_OK;
    const std::time_t seconds = dateTime;
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return E_INVALIDARG;

    // The C library counts months from 0 and years from 1900: tm_mon 0 with tm_year 126 is January
    // 2026. The DATE thus holds local time, not UTC.
    SYSTEMTIME time = MidnightOf(CreateDate(local.tm_mday, local.tm_mon + 1, local.tm_year + kTmBaseYear));
    time.wHour = local.tm_hour;
    time.wMinute = local.tm_min;
    time.wSecond = local.tm_sec;
    SystemTimeToVariantTime(time, &result);
    return S_OK;
}

// The year decides the outcome: 1899 gives 0 with S_OK, 1950 throws, and from 1970 on the local
// time becomes seconds. Callers must be ready for both a failure code and a COleException.
HRESULT FileAndPayComAdapter::VelDateTimeTypeFromDATE(std::uint32_t& result, DATE date) const {
    result = 0;
    if (date == kNoDate) return S_OK;
    SYSTEMTIME time;
    if (!VariantTimeToSystemTime(date, &time)) return E_INVALIDARG;
    if (time.wYear < kTmBaseYear) return S_OK;
    if (time.wYear < kFirstDateTimeYear) throw COleException{E_FAIL};

    // The time is taken as local, and -1 for tm_isdst lets mktime work out whether daylight saving
    // time applied.
    std::tm local{.tm_sec = time.wSecond,
                  .tm_min = time.wMinute,
                  .tm_hour = time.wHour,
                  .tm_mday = time.wDay,
                  .tm_mon = time.wMonth - 1,
                  .tm_year = time.wYear - kTmBaseYear,
                  .tm_isdst = -1};
    // mktime answers -1 for a time that it cannot give; the host's date-time ends early in 2106.
    const std::time_t seconds = std::mktime(&local);
    // East of UTC the first hours of 1 January 1970 give negative seconds, and are refused too.
    if (seconds < 0 || seconds > std::numeric_limits<std::uint32_t>::max()) throw COleException{E_INVALIDARG};
    result = static_cast<std::uint32_t>(seconds);
    return S_OK;
}

HRESULT FileAndPayComAdapter::IRulesListFromStringVector(_com_ptr_t<Rules::IRulesList>& list,
                                                         const std::vector<Util::TString>& texts) const {
    if (!list) return E_FAIL;
    HRESULT result = S_OK;
    for (const Util::TString& text : texts) {
        std::int32_t index = 0;
        result = list->raw_Add(UtilStringToVariant(text), &index);
        RETURN_IF_FAILED(result);
    }
    return result;
}

// Appends, so entries already in texts stay in front. A failure midway leaves the items read until
// then.
HRESULT FileAndPayComAdapter::StringVectorFromIRulesList(std::vector<Util::TString>& texts,
                                                         _com_ptr_t<Rules::IRulesList> list) const {
    if (!list) return E_FAIL;
    std::int32_t count = 0;
    HRESULT result = list->get_Count(&count);
    RETURN_IF_FAILED(result);
    for (std::int32_t index = 0; index < count; ++index) {
        // A new variant for each item, because the component overwrites it without freeing what it
        // held.
        _variant_t item;
        result = list->raw_Item(index, &item);
        RETURN_IF_FAILED(result);
        texts.push_back(VariantToUtilString(item));
    }
    return result;
}

_variant_t FileAndPayComAdapter::UtilStringToVariant(const Util::TString& text) const {
    return _variant_t(_bstr_t(text.View()));
}

Util::TString FileAndPayComAdapter::VariantToUtilString(const _variant_t& value) const {
    // The temporary from ToText lives until the end of this expression, so its BSTR is still valid
    // while the text is built.
    return Util::TString(value.vt == VT_BSTR ? value.bstrVal : value.ToText().GetBSTR());
}
