#pragma once

// The plain record of every interface of the rules.

#include <standin/component/ComObject.h>
#include <velquin/component/rules/Forms.h>
#include <velquin/component/rules/RulesInfo.h>

namespace standin {

COM_RECORD(Rules, IRulesList);

COM_RECORD(Rules, IAgency);
COM_RECORD(Rules, IJurisdiction);
COM_RECORD(Rules, IAgencyHoliday);

COM_RECORD(Rules, IPaymentPeriodRequest);
COM_RECORD(Rules, IPaymentPeriod);
COM_RECORD(Rules, IPaymentPeriod2);

COM_RECORD(Rules, IPaymentFrequency);
COM_RECORD(Rules, IPaymentFrequency2);
COM_RECORD(Rules, IPaymentReason);
COM_RECORD(Rules, IPaymentMethodRule);
COM_RECORD(Rules, ISubmitMethod);
COM_RECORD(Rules, ISubmitMethod2);
COM_RECORD(Rules, ISubmitMethod3);
COM_RECORD(Rules, ISubmitMethod4);
COM_RECORD(Rules, IRulesPaymentTemplate);
COM_RECORD(Rules, IRulesPaymentTemplate2);
COM_RECORD(Rules, IRulesPaymentTemplate3);

COM_RECORD(Rules, IFormInfo);
COM_RECORD(Rules, IFormSubmitMethod);
COM_RECORD(Rules, IFormFilingFrequency);
COM_RECORD(Rules, IFormTemplateGroup);
COM_RECORD(Rules, IRulesFormTemplate);
COM_RECORD(Rules, IRulesFormTemplate2);
COM_RECORD(Rules, IFormRulesInfo);
COM_RECORD(Rules, IFormRulesInfo2);

COM_RECORD(Rules, ICredentialFormHeader);
COM_RECORD(Rules, ICredentialFormLogin);
COM_RECORD(Rules, ICredentialFormInputField);
COM_RECORD(Rules, ICredentialFormFooter);
COM_RECORD(Rules, ICredentialData);
COM_RECORD(Rules, IEnrollmentGroup);

COM_RECORD(Rules, IComplianceEmpMetaData);
COM_RECORD(Rules, IComplianceItemSetting);
COM_RECORD(Rules, IComplianceValidationResult);
COM_RECORD(Rules, IComplianceRulesValidator);
COM_RECORD(Rules, IComplianceRulesInfo);
COM_RECORD(Rules, IComplianceItemListData);
COM_RECORD(Rules, IComplianceItem);

COM_RECORD(Rules, IRulesInfo);
COM_RECORD(Rules, IPaymentRulesInfo2);
COM_RECORD(Rules, IPaymentRulesInfo3);
COM_RECORD(Rules, IPaymentRulesInfo4);
COM_RECORD(Rules, IPaymentRulesInfo5);
COM_RECORD(Rules, IPaymentRulesInfo6);

}  // namespace standin
