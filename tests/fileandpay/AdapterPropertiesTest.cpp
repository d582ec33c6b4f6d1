// Every property of every adapter arrives in its own getter, and leaves from its own setter.

#include "fileandpay/PropertyPass.h"

#include <tamsel/fileandpay/FormAdapters.h>
#include <tamsel/fileandpay/RulesInfoAdapters.h>

NESTED(ICredentialFormFooter)
NESTED(ICredentialFormHeader)
NESTED(ICredentialFormLogin)
NESTED(IFormFilingFrequency)
NESTED(IFormInfo)

using namespace standin;
using namespace property_pass;

namespace {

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
