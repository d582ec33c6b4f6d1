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

TEST_F(AdapterPropertiesTest, IAgency) {
    PROPERTY_PASS(IAgency);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/IAgency.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IJurisdiction) {
    PROPERTY_PASS(IJurisdiction);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/IJurisdiction.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IAgencyHoliday) {
    PROPERTY_PASS(IAgencyHoliday);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/IAgencyHoliday.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IComplianceEmpMetaData) {
    PROPERTY_PASS(IComplianceEmpMetaData);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/IComplianceEmpMetaData.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IComplianceItemSetting) {
    PROPERTY_PASS(IComplianceItemSetting);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/IComplianceItemSetting.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IComplianceValidationResult) {
    PROPERTY_PASS(IComplianceValidationResult);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/IComplianceValidationResult.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IComplianceItemListData) {
    PROPERTY_PASS(IComplianceItemListData);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/IComplianceItemListData.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IComplianceItem) {
    PROPERTY_PASS(IComplianceItem);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/IComplianceItem.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, ICredentialFormHeader) {
    PROPERTY_PASS(ICredentialFormHeader);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/ICredentialFormHeader.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, ICredentialFormLogin) {
    PROPERTY_PASS(ICredentialFormLogin);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/ICredentialFormLogin.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, ICredentialFormInputField) {
    PROPERTY_PASS(ICredentialFormInputField);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/ICredentialFormInputField.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, ICredentialFormFooter) {
    PROPERTY_PASS(ICredentialFormFooter);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/ICredentialFormFooter.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, ICredentialData) {
    PROPERTY_PASS(ICredentialData);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/ICredentialData.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IEnrollmentGroup) {
    PROPERTY_PASS(IEnrollmentGroup);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/IEnrollmentGroup.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IFormInfo) {
    PROPERTY_PASS(IFormInfo);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/IFormInfo.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IFormSubmitMethod) {
    PROPERTY_PASS(IFormSubmitMethod);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/IFormSubmitMethod.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IFormFilingFrequency) {
    PROPERTY_PASS(IFormFilingFrequency);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/IFormFilingFrequency.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IFormTemplateGroup) {
    PROPERTY_PASS(IFormTemplateGroup);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/IFormTemplateGroup.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IRulesFormTemplate) {
    PROPERTY_PASS(IRulesFormTemplate);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/IRulesFormTemplate.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IRulesFormTemplate2) {
    PROPERTY_PASS(IRulesFormTemplate2);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/IRulesFormTemplate2.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IPaymentPeriodRequest) {
    PROPERTY_PASS(IPaymentPeriodRequest);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/IPaymentPeriodRequest.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IPaymentPeriod) {
    PROPERTY_PASS(IPaymentPeriod);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/IPaymentPeriod.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IPaymentPeriod2) {
    PROPERTY_PASS(IPaymentPeriod2);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/IPaymentPeriod2.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IPaymentFrequency) {
    PROPERTY_PASS(IPaymentFrequency);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/IPaymentFrequency.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IPaymentFrequency2) {
    PROPERTY_PASS(IPaymentFrequency2);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/IPaymentFrequency2.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IPaymentReason) {
    PROPERTY_PASS(IPaymentReason);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/IPaymentReason.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IPaymentMethodRule) {
    PROPERTY_PASS(IPaymentMethodRule);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/IPaymentMethodRule.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, ISubmitMethod) {
    PROPERTY_PASS(ISubmitMethod);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/ISubmitMethod.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, ISubmitMethod3) {
    PROPERTY_PASS(ISubmitMethod3);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/ISubmitMethod3.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, ISubmitMethod4) {
    PROPERTY_PASS(ISubmitMethod4);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/ISubmitMethod4.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IRulesPaymentTemplate) {
    PROPERTY_PASS(IRulesPaymentTemplate);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/IRulesPaymentTemplate.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IRulesPaymentTemplate2) {
    PROPERTY_PASS(IRulesPaymentTemplate2);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/IRulesPaymentTemplate2.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IRulesPaymentTemplate3) {
    PROPERTY_PASS(IRulesPaymentTemplate3);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/IRulesPaymentTemplate3.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IRulesInfo) {
    PROPERTY_PASS(IRulesInfo);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/IRulesInfo.def>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IPaymentRulesInfo2) {
    PROPERTY_PASS(IPaymentRulesInfo2);
#define PROPERTY PROPERTY_ROW
#include <velquin/component/rules/IPaymentRulesInfo2.def>
    pass.Run();
}

}  // namespace
