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
#define COM_ROWS <velquin/component/rules/IAgency.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IJurisdiction) {
    PROPERTY_PASS(IJurisdiction);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/IJurisdiction.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IAgencyHoliday) {
    PROPERTY_PASS(IAgencyHoliday);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/IAgencyHoliday.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IComplianceEmpMetaData) {
    PROPERTY_PASS(IComplianceEmpMetaData);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/IComplianceEmpMetaData.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IComplianceItemSetting) {
    PROPERTY_PASS(IComplianceItemSetting);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/IComplianceItemSetting.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IComplianceValidationResult) {
    PROPERTY_PASS(IComplianceValidationResult);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/IComplianceValidationResult.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IComplianceItemListData) {
    PROPERTY_PASS(IComplianceItemListData);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/IComplianceItemListData.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IComplianceItem) {
    PROPERTY_PASS(IComplianceItem);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/IComplianceItem.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, ICredentialFormHeader) {
    PROPERTY_PASS(ICredentialFormHeader);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/ICredentialFormHeader.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, ICredentialFormLogin) {
    PROPERTY_PASS(ICredentialFormLogin);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/ICredentialFormLogin.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, ICredentialFormInputField) {
    PROPERTY_PASS(ICredentialFormInputField);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/ICredentialFormInputField.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, ICredentialFormFooter) {
    PROPERTY_PASS(ICredentialFormFooter);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/ICredentialFormFooter.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, ICredentialData) {
    PROPERTY_PASS(ICredentialData);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/ICredentialData.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IEnrollmentGroup) {
    PROPERTY_PASS(IEnrollmentGroup);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/IEnrollmentGroup.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IFormInfo) {
    PROPERTY_PASS(IFormInfo);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/IFormInfo.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IFormSubmitMethod) {
    PROPERTY_PASS(IFormSubmitMethod);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/IFormSubmitMethod.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IFormFilingFrequency) {
    PROPERTY_PASS(IFormFilingFrequency);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/IFormFilingFrequency.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IFormTemplateGroup) {
    PROPERTY_PASS(IFormTemplateGroup);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/IFormTemplateGroup.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IRulesFormTemplate) {
    PROPERTY_PASS(IRulesFormTemplate);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/IRulesFormTemplate.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IRulesFormTemplate2) {
    PROPERTY_PASS(IRulesFormTemplate2);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/IRulesFormTemplate2.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IPaymentPeriodRequest) {
    PROPERTY_PASS(IPaymentPeriodRequest);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/IPaymentPeriodRequest.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IPaymentPeriod) {
    PROPERTY_PASS(IPaymentPeriod);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/IPaymentPeriod.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IPaymentPeriod2) {
    PROPERTY_PASS(IPaymentPeriod2);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/IPaymentPeriod2.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IPaymentFrequency) {
    PROPERTY_PASS(IPaymentFrequency);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/IPaymentFrequency.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IPaymentFrequency2) {
    PROPERTY_PASS(IPaymentFrequency2);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/IPaymentFrequency2.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IPaymentReason) {
    PROPERTY_PASS(IPaymentReason);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/IPaymentReason.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IPaymentMethodRule) {
    PROPERTY_PASS(IPaymentMethodRule);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/IPaymentMethodRule.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, ISubmitMethod) {
    PROPERTY_PASS(ISubmitMethod);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/ISubmitMethod.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, ISubmitMethod3) {
    PROPERTY_PASS(ISubmitMethod3);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/ISubmitMethod3.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, ISubmitMethod4) {
    PROPERTY_PASS(ISubmitMethod4);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/ISubmitMethod4.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IRulesPaymentTemplate) {
    PROPERTY_PASS(IRulesPaymentTemplate);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/IRulesPaymentTemplate.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IRulesPaymentTemplate2) {
    PROPERTY_PASS(IRulesPaymentTemplate2);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/IRulesPaymentTemplate2.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IRulesPaymentTemplate3) {
    PROPERTY_PASS(IRulesPaymentTemplate3);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/IRulesPaymentTemplate3.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IRulesInfo) {
    PROPERTY_PASS(IRulesInfo);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/IRulesInfo.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(AdapterPropertiesTest, IPaymentRulesInfo2) {
    PROPERTY_PASS(IPaymentRulesInfo2);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/rules/IPaymentRulesInfo2.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

}  // namespace
