/*
 * Converts the host's booleans, balances, dates, texts and text lists to and from the types they
 * have in a COM call. Pack fills a carrier's raw member before the call, and Unpack turns raw back
 * into the host's value afterwards. Conversions without a result code of their own pass the call's
 * code through; the others answer with theirs.
 */
#include "fileandpay/Arguments.h"

namespace FileAndPay {

HRESULT CreateObject(const CLSID& classId, const IID& iid, void** object) {
    _com_ptr_t<IUnknown> unknown;
    // The object is asked for as IUnknown first, so that OleRun can bring it to the running state
    // before its real interface is queried.
    RETURN_IF_FAILED(CoCreateInstance(classId, IUnknown::kIID, reinterpret_cast<void**>(unknown.Receive())));
    RETURN_IF_FAILED(OleRun(unknown.GetInterfacePtr()));
    return unknown->QueryInterface(iid, object);
}

HRESULT Carrier<bool>::Pack(Converter converter, bool value) {
    raw = converter.BoolToVariantBool(value);
    return S_OK;
}

HRESULT Carrier<bool>::Unpack(Converter converter, bool& value, HRESULT code) {
    value = converter.VariantBoolToBool(raw);
    return code;
}

HRESULT Carrier<BalType>::Pack(Converter /*unused*/, const BalType& value) {
    raw = Bal2Double(value);
    return S_OK;
}

HRESULT Carrier<BalType>::Unpack(Converter /*unused*/, BalType& value, HRESULT code) {
    value = Double2Bal(raw);
    return code;
}

HRESULT Carrier<DateType32>::Pack(Converter converter, DateType32 value) {
    return converter.DATEFromDateType(raw, value);
}

HRESULT Carrier<DateType32>::Unpack(Converter converter, DateType32& value, HRESULT /*code*/) {
    // The conversion's code replaces that of the call, so a call that ended with S_FALSE ends here
    // with S_OK.
    return converter.DateTypeFromDATE(value, raw);
}

HRESULT Carrier<std::uint32_t>::Pack(Converter converter, std::uint32_t value) {
    return converter.DATEFromVelDateTimeType(raw, value);
}

HRESULT Carrier<std::uint32_t>::Unpack(Converter converter, std::uint32_t& value, HRESULT /*code*/) {
    return converter.VelDateTimeTypeFromDATE(value, raw);
}

HRESULT Carrier<Util::TString>::Pack(Converter /*unused*/, const Util::TString& value) {
    raw = _bstr_t(value.View());
    return S_OK;
}

HRESULT Carrier<Util::TString>::Unpack(Converter /*unused*/, Util::TString& value, HRESULT code) {
    value = Util::TString(raw.GetBSTR());
    return code;
}

HRESULT Carrier<TextList>::Pack(Converter converter, const TextList& value) {
    RETURN_IF_FAILED(CreateObject(Rules::CLSID_RulesList, raw));
    return converter.IRulesListFromStringVector(raw, value);
}

HRESULT Carrier<TextList>::Unpack(Converter converter, TextList& value, HRESULT code) {
    // A null list leaves value as it was and is no failure here; the converter would answer it
    // with E_FAIL.
    return raw ? converter.StringVectorFromIRulesList(value, raw) : code;
}

}  // namespace FileAndPay
