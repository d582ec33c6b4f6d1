#pragma once

// The plain values of the stand-in component, and their way across COM. A failure is thrown as _com_error.

#include <velquin/base/Date.h>
#include <velquin/base/Money.h>
#include <velquin/component/rules/RulesList.h>

#include <memory>
#include <vector>

namespace standin {

/// A day, with or without a time of day. The default one, like the null date, is no date.
struct ComDate {
    ComDate() = default;
    ComDate(DateType32 day, int hour = 0, int minute = 0, int second = 0);
    explicit ComDate(DATE date) : value(date) {}

    DateType32 Day() const;
    bool operator==(const ComDate&) const = default;

    DATE value = 0;
};

/// A byte array. Adapters destroy no array, so an object copies the one it is given and lends out its own,
/// which stays valid for as long as the object lives.
class ComBytes {
public:
    SAFEARRAY* Lend() const { return m_arrays.empty() ? nullptr : m_arrays.back().get(); }
    void Keep(SAFEARRAY* array);

private:
    std::vector<std::shared_ptr<SAFEARRAY>> m_arrays;
};

using TextList = std::vector<std::string>;

/// In Windows-1252.
std::string TextOf(const char16_t* text);
TextList TextsOf(Rules::IRulesList* list);
_com_ptr_t<Rules::IRulesList> MakeRulesList(TextList texts = {});

// Gives a value to the caller of an entry.
void HandOut(const std::string& value, BSTR* raw);
void HandOut(const TextList& value, Rules::IRulesList** raw);
inline void HandOut(bool value, VARIANT_BOOL* raw) { *raw = value ? VARIANT_TRUE : VARIANT_FALSE; }
inline void HandOut(ComDate value, DATE* raw) { *raw = value.value; }
inline void HandOut(const BalType& value, double* raw) { *raw = Bal2Double(value); }
inline void HandOut(const ComBytes& value, SAFEARRAY** raw) { *raw = value.Lend(); }
template <class Object, class Interface>
void HandOut(_com_ptr_t<Object> value, Interface** raw) {
    *raw = value.Detach();
}
template <class Plain>
void HandOut(Plain value, Plain* raw) {
    *raw = value;
}

// Takes a value from the caller of an entry, who keeps what it owns.
inline void TakeIn(BSTR raw, std::string& value) { value = TextOf(raw); }
inline void TakeIn(Rules::IRulesList* raw, TextList& value) { value = TextsOf(raw); }
inline void TakeIn(VARIANT_BOOL raw, bool& value) { value = raw != VARIANT_FALSE; }
inline void TakeIn(DATE raw, ComDate& value) { value = ComDate(raw); }
inline void TakeIn(double raw, BalType& value) { value = Double2Bal(raw); }
inline void TakeIn(SAFEARRAY* raw, ComBytes& value) { value.Keep(raw); }
template <class Interface>
void TakeIn(Interface* raw, _com_ptr_t<Interface>& value) {
    value = raw;
}
template <class Plain>
void TakeIn(Plain raw, Plain& value) {
    value = raw;
}

}  // namespace standin
