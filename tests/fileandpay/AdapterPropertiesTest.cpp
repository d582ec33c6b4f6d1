// Every property of every adapter arrives in its own getter, and leaves from its own setter.

#include "fileandpay/FakeObjects.h"

#include <tamsel/fileandpay/FormAdapters.h>
#include <tamsel/fileandpay/RulesInfoAdapters.h>

using namespace standin;

namespace {

// Mark gives a field of the component's record a value other than its default.
void Mark(std::string& field) { field = "Caf\xE9"; }
void Mark(ComDate& field) { field = "2024-02-29"_date; }
void Mark(std::int64_t& field) { field = -5'000'000'000; }
void Mark(TextList& /*neverRead*/) {}
template <class Plain>
void Mark(Plain& field) {
    field = static_cast<Plain>(2);
}
template <class Interface>
void Mark(_com_ptr_t<Interface>& field) {
    field = Make<Idle<Interface>>();
}

// Same compares a field of the record with what an adapter holds.
bool Same(const std::string& field, const Util::TString& held) { return held.View() == field; }
bool Same(ComDate field, DateType32 held) { return held == field.Day(); }
bool Same(const TextList& field, const std::vector<Util::TString>& held) {
    return field.size() == held.size();
}
template <class Plain>
bool Same(const Plain& field, const Plain& held) {
    return held == field;
}
#define NESTED(Name)                                                                   \
    bool Same(const _com_ptr_t<Name##Adapter::Interface>& field, Name##Adapter held) { \
        return held.Get##Name##Ptr() == field;                                         \
    }
NESTED(ICredentialFormFooter)
NESTED(ICredentialFormHeader)
NESTED(ICredentialFormLogin)
NESTED(IFormFilingFrequency)
NESTED(IFormInfo)

void Expect(bool holds, const char* what, const char* property, int marked) {
    EXPECT_TRUE(holds) << what << property << ", with property " << marked << " marked";
}

#define CHECK_GETTER(Name, Type, Access)                                                          \
    Expect(Same(record.Name, read.Get##Name()), "Get", #Name, marked);                            \
    ADAPTER_IF_DATED_##Type(Expect((read.Get##Name##DateTime() != 0) == (record.Name.value != 0), \
                                   "the date-time of ", #Name, marked);)
#define CALL_SETTER(Name, Type, Access) COM_IF_WRITABLE(Access, written.Set##Name(read.Get##Name());)
#define CHECK_SETTER(Name, Type, Access) \
    COM_IF_WRITABLE(Access, Expect(Same(blank->Fields().Name, read.Get##Name()), "Set", #Name, marked);)

/// Marks one property at a time, so that the value must show in its own place and in no other.
#define PROPERTY_PASS(Name)                                                           \
    TEST_F(AdapterPropertiesTest, Name) {                                             \
        using Object = Idle<Name##Adapter::Interface>;                                \
        for (int marked = 0;; ++marked) {                                             \
            const auto object = Make<Object>();                                       \
            auto& record = object->Fields();                                          \
            if (!MarkOne(record, marked)) break;                                      \
            const Name##Adapter read(object);                                         \
            Name##_ENTRIES(CHECK_GETTER, COM_OMIT) const auto blank = Make<Object>(); \
            Name##Adapter written(blank);                                             \
            Name##_ENTRIES(CALL_SETTER, COM_OMIT) written.Get##Name##Ptr();           \
            Name##_ENTRIES(CHECK_SETTER, COM_OMIT)                                    \
        }                                                                             \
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

using AdapterPropertiesTest = ComTest;

PROPERTY_PASS(IAgency)
PROPERTY_PASS(IJurisdiction)
PROPERTY_PASS(IAgencyHoliday)
PROPERTY_PASS(IComplianceEmpMetaData)
PROPERTY_PASS(IComplianceItemSetting)
PROPERTY_PASS(IComplianceValidationResult)
PROPERTY_PASS(IComplianceItemListData)
PROPERTY_PASS(IComplianceItem)
PROPERTY_PASS(ICredentialFormHeader)
PROPERTY_PASS(ICredentialFormLogin)
PROPERTY_PASS(ICredentialFormInputField)
PROPERTY_PASS(ICredentialFormFooter)
PROPERTY_PASS(ICredentialData)
PROPERTY_PASS(IEnrollmentGroup)
PROPERTY_PASS(IFormInfo)
PROPERTY_PASS(IFormSubmitMethod)
PROPERTY_PASS(IFormFilingFrequency)
PROPERTY_PASS(IFormTemplateGroup)
PROPERTY_PASS(IRulesFormTemplate)
PROPERTY_PASS(IRulesFormTemplate2)
PROPERTY_PASS(IPaymentPeriodRequest)
PROPERTY_PASS(IPaymentPeriod)
PROPERTY_PASS(IPaymentPeriod2)
PROPERTY_PASS(IPaymentFrequency)
PROPERTY_PASS(IPaymentFrequency2)
PROPERTY_PASS(IPaymentReason)
PROPERTY_PASS(IPaymentMethodRule)
PROPERTY_PASS(ISubmitMethod)
PROPERTY_PASS(ISubmitMethod3)
PROPERTY_PASS(ISubmitMethod4)
PROPERTY_PASS(IRulesPaymentTemplate)
PROPERTY_PASS(IRulesPaymentTemplate2)
PROPERTY_PASS(IRulesPaymentTemplate3)
PROPERTY_PASS(IRulesInfo)
PROPERTY_PASS(IPaymentRulesInfo2)

}  // namespace
