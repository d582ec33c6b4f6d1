// Every property of every adapter arrives in its own getter, and leaves from its own setter.

#include "fileandpay/PropertyPass.h"

#include <tamsel/fileandpay/RulesAdapters.h>

NESTED(ICredentialFormFooter)
NESTED(ICredentialFormHeader)
NESTED(ICredentialFormLogin)
NESTED(IFormFilingFrequency)
NESTED(IFormInfo)

using namespace standin;
using namespace property_pass;

namespace {

using AdapterPropertiesTest = ComTest;

#define PROPERTY_TEST AdapterPropertiesTest
#define COM_EXPANDS_Rules 1
#define COM_SKIPS_IRulesList 1
#define COM_EACH_ENTRY "fileandpay/PropertyTest.inc"
#include <velquin/component/EachInterface.inc>
#undef PROPERTY_TEST

}  // namespace
