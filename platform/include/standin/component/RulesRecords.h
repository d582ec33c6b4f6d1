#pragma once

// The plain record of every interface of the rules.

#include <standin/component/ComObject.h>
#include <velquin/component/rules/Forms.h>
#include <velquin/component/rules/RulesInfo.h>

namespace standin {

#define COM_LIST <velquin/component/rules/IRulesList.def>
#define COM_NAME Rules::IRulesList
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IAgency.def>
#define COM_NAME Rules::IAgency
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IJurisdiction.def>
#define COM_NAME Rules::IJurisdiction
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IAgencyHoliday.def>
#define COM_NAME Rules::IAgencyHoliday
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IPaymentPeriodRequest.def>
#define COM_NAME Rules::IPaymentPeriodRequest
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IPaymentPeriod.def>
#define COM_NAME Rules::IPaymentPeriod
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IPaymentPeriod2.def>
#define COM_NAME Rules::IPaymentPeriod2
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IPaymentFrequency.def>
#define COM_NAME Rules::IPaymentFrequency
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IPaymentFrequency2.def>
#define COM_NAME Rules::IPaymentFrequency2
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IPaymentReason.def>
#define COM_NAME Rules::IPaymentReason
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IPaymentMethodRule.def>
#define COM_NAME Rules::IPaymentMethodRule
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/ISubmitMethod.def>
#define COM_NAME Rules::ISubmitMethod
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/ISubmitMethod2.def>
#define COM_NAME Rules::ISubmitMethod2
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/ISubmitMethod3.def>
#define COM_NAME Rules::ISubmitMethod3
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/ISubmitMethod4.def>
#define COM_NAME Rules::ISubmitMethod4
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IRulesPaymentTemplate.def>
#define COM_NAME Rules::IRulesPaymentTemplate
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IRulesPaymentTemplate2.def>
#define COM_NAME Rules::IRulesPaymentTemplate2
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IRulesPaymentTemplate3.def>
#define COM_NAME Rules::IRulesPaymentTemplate3
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IFormInfo.def>
#define COM_NAME Rules::IFormInfo
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IFormSubmitMethod.def>
#define COM_NAME Rules::IFormSubmitMethod
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IFormFilingFrequency.def>
#define COM_NAME Rules::IFormFilingFrequency
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IFormTemplateGroup.def>
#define COM_NAME Rules::IFormTemplateGroup
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IRulesFormTemplate.def>
#define COM_NAME Rules::IRulesFormTemplate
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IRulesFormTemplate2.def>
#define COM_NAME Rules::IRulesFormTemplate2
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IFormRulesInfo.def>
#define COM_NAME Rules::IFormRulesInfo
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IFormRulesInfo2.def>
#define COM_NAME Rules::IFormRulesInfo2
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/ICredentialFormHeader.def>
#define COM_NAME Rules::ICredentialFormHeader
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/ICredentialFormLogin.def>
#define COM_NAME Rules::ICredentialFormLogin
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/ICredentialFormInputField.def>
#define COM_NAME Rules::ICredentialFormInputField
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/ICredentialFormFooter.def>
#define COM_NAME Rules::ICredentialFormFooter
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/ICredentialData.def>
#define COM_NAME Rules::ICredentialData
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IEnrollmentGroup.def>
#define COM_NAME Rules::IEnrollmentGroup
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IComplianceEmpMetaData.def>
#define COM_NAME Rules::IComplianceEmpMetaData
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IComplianceItemSetting.def>
#define COM_NAME Rules::IComplianceItemSetting
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IComplianceValidationResult.def>
#define COM_NAME Rules::IComplianceValidationResult
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IComplianceRulesValidator.def>
#define COM_NAME Rules::IComplianceRulesValidator
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IComplianceRulesInfo.def>
#define COM_NAME Rules::IComplianceRulesInfo
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IComplianceItemListData.def>
#define COM_NAME Rules::IComplianceItemListData
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IComplianceItem.def>
#define COM_NAME Rules::IComplianceItem
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IRulesInfo.def>
#define COM_NAME Rules::IRulesInfo
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IPaymentRulesInfo2.def>
#define COM_NAME Rules::IPaymentRulesInfo2
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IPaymentRulesInfo3.def>
#define COM_NAME Rules::IPaymentRulesInfo3
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IPaymentRulesInfo4.def>
#define COM_NAME Rules::IPaymentRulesInfo4
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IPaymentRulesInfo5.def>
#define COM_NAME Rules::IPaymentRulesInfo5
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/rules/IPaymentRulesInfo6.def>
#define COM_NAME Rules::IPaymentRulesInfo6
#include <standin/component/RecordRows.inc>

}  // namespace standin
