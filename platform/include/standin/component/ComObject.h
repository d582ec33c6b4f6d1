#pragma once

// What the stand-in component's objects are made of. An object keeps the properties of each of its
// interfaces in a plain record, and has only its methods left to write:
//
//     class Group : public ComObject<Rules::IEnrollmentGroup> {
//         HRESULT raw_GetRelatedAgency(Rules::IAgency** agency) override {
//             return Answer(agency, [&] { return MakeObject(Record<Rules::IAgency>{.Name = "IRS"}); });
//         }

#include <standin/component/ComInterceptor.h>
#include <standin/component/ComValues.h>
#include <velquin/base/SourceLocation.h>

#include <tuple>

namespace standin {

/// The properties of an interface, as fields of the same names. `ForEach(visit)` calls
/// `visit(name, field)` for each.
template <class Interface>
struct Record;

/// Implements an interface's properties over its record.
template <class Interface>
class Properties;

/// The records of the interfaces of one object.
template <class... Interfaces>
struct Records {
    template <class Interface>
    Record<Interface>& Of() {
        return std::get<Record<Interface>>(all);
    }
    template <class Interface>
    const Record<Interface>& Of() const {
        return std::get<Record<Interface>>(all);
    }

    std::tuple<Record<Interfaces>...> all;
};

template <class First, class... Others>
class ComObject;

/// Adds an interface's methods to `Object`, each of which succeeds and answers nothing: an object for trying
/// what lies around the component's answers, such as an adapter.
template <class Interface, class Object = ComObject<Interface>>
struct Idle;

// <standin/component/RecordRows.inc> declares Record, Properties and Idle for an interface from its list.

#define COM_RECORD_FIELD(Name, Type, Access) COM_RECORD_VALUE(Type) Name{};
#define COM_RECORD_VISIT(Name, Type, Access) visit(#Name, Name);
#define COM_RECORD_ENTRIES(Name, Type, Access)                \
    HRESULT get_##Name(COM_RAW(Type) * value) override {      \
        return GetProperty("get_" #Name, record.Name, value); \
    }                                                         \
    COM_IF_WRITABLE(                                          \
        Access, HRESULT put_##Name(COM_RAW(Type) value)       \
                    override { return PutProperty("put_" #Name, value, record.Name); })

#define COM_IDLE_METHOD(Name, ...)                                       \
    HRESULT raw_##Name(COM_EACH(COM_PARAMETER_, __VA_ARGS__)) override { \
        return Perform([] {});                                           \
    }
#define COM_IDLE_RAW_METHOD(Name, ...)         \
    HRESULT raw_##Name(__VA_ARGS__) override { \
        return Perform([] {});                 \
    }

/// The name of the entry that `where` lies in.
std::string_view EntryName(const Util::SourceLocation& where);

/// Runs the work of an entry, unless the interceptor steps in. A _com_error becomes the entry's code.
template <class Work>
HRESULT RunEntry(std::string_view entry, const Work& work) {
    if (const std::optional<HRESULT> code = Intercept(entry)) return *code;
    try {
        work();
        return S_OK;
    } catch (const _com_error& error) {
        return error.Error();
    }
}

/// The body of a method that has no result.
template <class Work>
HRESULT Perform(const Work& work, Util::SourceLocation where = Util::SourceLocation::current()) {
    return RunEntry(EntryName(where), work);
}

/// The body of a method with a result: hands out what `work` returns.
template <class Raw, class Work>
HRESULT Answer(Raw* result, const Work& work, Util::SourceLocation where = Util::SourceLocation::current()) {
    return result ? RunEntry(EntryName(where), [&] { HandOut(work(), result); }) : E_POINTER;
}

template <class Value, class Raw>
HRESULT GetProperty(std::string_view entry, const Value& value, Raw* raw) {
    return raw ? RunEntry(entry, [&] { HandOut(value, raw); }) : E_POINTER;
}

template <class Raw, class Value>
HRESULT PutProperty(std::string_view entry, Raw raw, Value& value) {
    return RunEntry(entry, [&] { TakeIn(raw, value); });
}

/// A counted object with the given interfaces. Make one with Make or MakeObject.
template <class First, class... Others>
class ComObject : public Properties<First>, public Properties<Others>... {
public:
    /// Takes the records of any of the interfaces.
    template <class... Some>
    explicit ComObject(Record<Some>... records) {
        ((Fields<Some>() = std::move(records)), ...);
    }
    template <class... Some>
    explicit ComObject(const Records<Some...>& records) : ComObject(records.template Of<Some>()...) {}
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;
    virtual ~ComObject() = default;

    template <class Interface = First>
    Record<Interface>& Fields() {
        return Properties<Interface>::record;
    }

    /// The object's identity, which is also what a class factory answers.
    _com_ptr_t<IUnknown> Unknown() { return static_cast<First*>(this); }

    HRESULT QueryInterface(const IID& iid, void** object) final {
        if (!object) return E_POINTER;
        *object = iid == IUnknown::kIID ? Unknown().Detach() : nullptr;
        HRESULT result = *object ? S_OK : E_NOINTERFACE;
        Offer<First>(iid, object, result);
        (Offer<Others>(iid, object, result), ...);
        return result;
    }

    std::uint32_t AddRef() final { return ++m_references; }

    // Not inlined: g++ 12 takes two releases in a row for a use after the last one.
    [[gnu::noinline]] std::uint32_t Release() final {
        const std::uint32_t left = --m_references;
        if (left == 0) delete this;
        return left;
    }

private:
    template <class Interface>
    void Offer(const IID& iid, void** object, HRESULT& result) {
        if (iid != Interface::kIID) return;
        result = Intercept(Interface::kName).value_or(S_OK);
        if (result == S_OK) *object = _com_ptr_t<Interface>(this).Detach();
    }

    std::uint32_t m_references = 0;
};

template <class Object, class... Arguments>
_com_ptr_t<Object> Make(Arguments&&... arguments) {
    return new Object(std::forward<Arguments>(arguments)...);
}

/// An object of interfaces that have no methods.
template <class... Interfaces>
_com_ptr_t<ComObject<Interfaces...>> MakeObject(Record<Interfaces>... records) {
    return Make<ComObject<Interfaces...>>(std::move(records)...);
}

template <class... Interfaces>
_com_ptr_t<ComObject<Interfaces...>> MakeObject(const Records<Interfaces...>& records) {
    return Make<ComObject<Interfaces...>>(records);
}

/// The properties of an object that comes back to the component, such as a request.
template <class Interface>
Record<Interface>& RecordOf(Interface* object) {
    auto* const ours = dynamic_cast<Properties<Interface>*>(object);
    if (!ours) throw _com_error(object ? E_INVALIDARG : E_POINTER);
    return ours->record;
}

}  // namespace standin
