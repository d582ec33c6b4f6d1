#pragma once

// The table-driven test of an adapter's properties: every property arrives in its own getter, and leaves
// from its own setter. The test of an adapter marks one property of a component object at a time, so that
// the value must show in its own place and in no other.

#include "fileandpay/FakeObjects.h"

#include <tamsel/fileandpay/FileAndPayComAdapter.h>

#include <functional>
#include <memory>
#include <vector>

namespace property_pass {

using namespace standin;

/// The conversions of the adapters, on their own.
struct Conversions : FileAndPayComAdapter {
    const IID& GetIID() override { return IUnknown::kIID; }
};

/// The bytes of an array; none for no array.
inline std::vector<char> BytesOf(SAFEARRAY* array) {
    char* bytes = nullptr;
    std::uint64_t count = 0;
    Conversions().CreateCharArrayFromSafeArray(&bytes, count, array);
    const std::unique_ptr<char[]> owned(bytes);
    return {bytes, bytes + count};
}

// Mark gives a field of the component's record a value other than its default.
inline void Mark(std::string& field) { field = "Caf\xE9"; }
inline void Mark(ComDate& field) { field = "2024-02-29"_date; }
inline void Mark(std::int64_t& field) { field = -5'000'000'000; }
inline void Mark(TextList& /*neverRead*/) {}
inline void Mark(BalType& field) { field = BalType::Compose(123'456'789, 2); }
inline void Mark(ComBytes& field) {
    const char bytes[] = {7, 0, 9};
    SAFEARRAY* array = nullptr;
    Conversions().CreateSafeArrayFromCharArray(array, bytes, sizeof bytes);
    field.Keep(array);
    SafeArrayDestroy(array);
}
template <class Plain>
inline void Mark(Plain& field) {
    field = static_cast<Plain>(2);
}
template <class Interface>
inline void Mark(_com_ptr_t<Interface>& field) {
    field = Make<Idle<Interface>>();
}

// Same compares a field of the record with what an adapter holds.
inline bool Same(const std::string& field, const Util::TString& held) { return held.View() == field; }
inline bool Same(ComDate field, DateType32 held) { return held == field.Day(); }
/// A date with its time of day.
inline bool Same(ComDate field, std::uint32_t held) {
    std::uint32_t expected = 0;
    Conversions().VelDateTimeTypeFromDATE(expected, field.value);
    return held == expected;
}
inline bool Same(const ComBytes& field, SAFEARRAY* held) { return BytesOf(field.Lend()) == BytesOf(held); }
inline bool Same(const TextList& field, const std::vector<Util::TString>& held) {
    return field.size() == held.size();
}
template <class Plain>
inline bool Same(const Plain& field, const Plain& held) {
    return held == field;
}

/// Compares a nested record or list by its object. Use it at namespace scope, outside any other namespace.
#define NESTED(Name)                                                                          \
    namespace property_pass {                                                                 \
    inline bool Same(const _com_ptr_t<Name##Adapter::Interface>& field, Name##Adapter held) { \
        return held.Get##Name##Ptr() == field;                                                \
    }                                                                                         \
    }

inline void Expect(bool holds, const char* what, const char* property, int marked) {
    EXPECT_TRUE(holds) << what << property << ", with property " << marked << " marked";
}

/// False when the record has no property with that index.
template <class Interface>
bool MarkOne(Record<Interface>& record, int index) {
    int count = 0;
    record.ForEach([&](const char* /*name*/, auto& field) {
        if (count++ == index) Mark(field);
    });
    return index < count;
}

/// One property's part of the test: its getter shows the marked record, its setter is called, and what it
/// wrote is checked.
template <class Adapter>
struct PropertyRow {
    using Record = standin::Record<typename Adapter::Interface>;
    std::function<void(const Record& record, const Adapter& read, int marked)> checkGetter;
    std::function<void(Adapter& written, const Adapter& read)> callSetter;
    std::function<void(const Record& blank, const Adapter& read, int marked)> checkSetter;
};

/// The test of one adapter, whose rows the list of its interface adds (PropertyTest.inc writes one for each
/// adapter of the catalogue):
///
///     TEST_F(AdapterPropertiesTest, IExample) {
///         PROPERTY_PASS(IExample);
///     #define PROPERTY PROPERTY_ROW
///     #define COM_ROWS <velquin/component/rules/IExample.def>
///     #include <velquin/component/Rows.inc>
///         pass.Run();
///     }
template <class Adapter>
class PropertyPass {
public:
    using WriteBack = _com_ptr_t<typename Adapter::Interface> (Adapter::*)();

    explicit PropertyPass(WriteBack writeBack) : m_writeBack(writeBack) {}

    void Add(PropertyRow<Adapter> row) { m_rows.push_back(std::move(row)); }

    void Run() const {
        // An interface that has only methods so far has nothing to check here yet: say so, rather than pass.
        if (m_rows.empty()) GTEST_SKIP() << "the interface has no properties";
        using Object = Idle<typename Adapter::Interface>;
        for (int marked = 0;; ++marked) {
            const auto object = Make<Object>();
            auto& record = object->Fields();
            if (!MarkOne(record, marked)) break;
            const Adapter read(object);
            for (const auto& row : m_rows) row.checkGetter(record, read, marked);
            const auto blank = Make<Object>();
            Adapter written(blank);
            for (const auto& row : m_rows) row.callSetter(written, read);
            (written.*m_writeBack)();
            for (const auto& row : m_rows) row.checkSetter(blank->Fields(), read, marked);
        }
    }

private:
    WriteBack m_writeBack;
    std::vector<PropertyRow<Adapter>> m_rows;
};

#define PROPERTY_PASS(Name) PropertyPass<Name##Adapter> pass(&Name##Adapter::Get##Name##Ptr)

#define PROPERTY_ROW(Name, Type, Access)                                                                    \
    pass.Add(                                                                                               \
        {.checkGetter =                                                                                     \
             [](const auto& record, const auto& read, int marked) {                                         \
                 Expect(Same(record.Name, read.Get##Name()), "Get", #Name, marked);                         \
                 COM_IF_DATED(Type, Expect((read.Get##Name##DateTime() != 0) == (record.Name.value != 0),   \
                                           "the date-time of ", #Name, marked);)                            \
             },                                                                                             \
         .callSetter =                                                                                      \
             []([[maybe_unused]] auto& written, [[maybe_unused]] const auto& read) {                        \
                 COM_IF_WRITABLE(Access, written.Set##Name(read.Get##Name());)                              \
             },                                                                                             \
         .checkSetter =                                                                                     \
             []([[maybe_unused]] const auto& blank, [[maybe_unused]] const auto& read,                      \
                [[maybe_unused]] int marked) {                                                              \
                 COM_IF_WRITABLE(Access, Expect(Same(blank.Name, read.Get##Name()), "Set", #Name, marked);) \
             }});

}  // namespace property_pass
