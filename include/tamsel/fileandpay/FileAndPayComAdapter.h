#pragma once

#include <tamsel/export.h>

#include <velquin/base/Date.h>
#include <velquin/component/rules/RulesList.h>

#include <vector>

namespace FileAndPay {
class AdapterForm;
}

/// The base of every adapter over the file-and-pay component: how its construction went, and the
/// conversions between COM's values and the host's.
///
/// A date-time is the host's: seconds since 1970 in UTC, in 32 bits. Zero means none, as do the DATE 0.0
/// and the zero date. A conversion that fails leaves its result at that "none".
class TAMSEL_API FileAndPayComAdapter {
public:
    FileAndPayComAdapter();
    FileAndPayComAdapter(const FileAndPayComAdapter& other);
    FileAndPayComAdapter& operator=(const FileAndPayComAdapter& other);
    virtual ~FileAndPayComAdapter();

    /// The result of construction. While it is a failure, every wrapped call answers it.
    virtual HRESULT GetHResult() const;

    VARIANT_BOOL BoolToVariantBool(bool flag) const;
    /// True for VARIANT_TRUE alone.
    bool VariantBoolToBool(VARIANT_BOOL flag) const;

    /// The bytes are the caller's, for `delete[]`.
    HRESULT CreateCharArrayFromSafeArray(char** bytes, std::uint64_t& count, SAFEARRAY* array) const;
    /// The array is the caller's, for SafeArrayDestroy.
    HRESULT CreateSafeArrayFromCharArray(SAFEARRAY*& array, const char* bytes, std::uint64_t count) const;

    HRESULT DATEFromDateType(DATE& result, DateType32 date) const;
    HRESULT DateTypeFromDATE(DateType32& result, DATE date) const;
    /// A DATE is local time.
    HRESULT DATEFromVelDateTimeType(DATE& result, std::uint32_t dateTime) const;
    /// A date before 1900 gives zero. One from 1900 to 1969 throws COleException, and so does a time that
    /// the 32 bits cannot hold.
    HRESULT VelDateTimeTypeFromDATE(std::uint32_t& result, DATE date) const;

    // Both append to what their first argument holds.
    HRESULT IRulesListFromStringVector(_com_ptr_t<Rules::IRulesList>& list,
                                       const std::vector<Util::TString>& texts) const;
    HRESULT StringVectorFromIRulesList(std::vector<Util::TString>& texts,
                                       _com_ptr_t<Rules::IRulesList> list) const;

    _variant_t UtilStringToVariant(const Util::TString& text) const;
    /// Throws _com_error for a value that has no text.
    Util::TString VariantToUtilString(const _variant_t& value) const;

    /// Tests the conversions, logs a summary, and answers how many tests failed.
    static int RunTests();

protected:
    /// What the first version of an interface builds on, where a later one builds on the version before.
    struct NoOlderVersion {};
    explicit FileAndPayComAdapter(NoOlderVersion /*unused*/) {}

    /// The newest interface that the adapter wraps.
    virtual const IID& GetIID() = 0;
    virtual void CopyFieldsFrom(const FileAndPayComAdapter& other);

private:
    friend class FileAndPay::AdapterForm;

    HRESULT m_result = S_OK;
};
