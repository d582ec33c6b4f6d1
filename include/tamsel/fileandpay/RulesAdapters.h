#pragma once

// The adapters of the rules: one for each interface of the library Rules in the catalogue
// (<velquin/component/Interfaces.def>), in its order, with the properties and calls of the rows of its list.
// IRulesList has none, as an adapter holds a list of texts as the texts (TextList).
//
// What some of them add to the form that <tamsel/fileandpay/Adapter.h> describes:
//
// - IPaymentPeriodRequestAdapter: The default constructor makes a new request in the component, which its
//   copies share.
// - IPaymentPeriodAdapter: A period and its due date. Its texts change only when the adapter is filled
//   again.
// - IPaymentPeriod2Adapter: The period as the rules give it and as the user's preferred schedule gives it.
//   Its texts change only when the adapter is filled again.
// - ISubmitMethodAdapter: One way of sending a payment. A day given to SetToday reaches the component with
//   the next GetISubmitMethodPtr, and with nothing else.
// - IRulesPaymentTemplateAdapter: One kind of tax payment to one agency.
// - IRulesPaymentTemplate2Adapter: Adds whether the payment must go with a form, and with which.
// - IComplianceEmpMetaDataAdapter: The employee whose missing settings are asked for. The names travel only
//   towards the component.
// - IComplianceRulesValidatorAdapter: Hands out the two kinds of request, and answers them when they come
//   back filled in.
// - IComplianceItemListDataAdapter: One of the values that an item offers for choice.
// - ICredentialDataAdapter: Describes a form. No credential passes through it.
// - IEnrollmentGroupAdapter: Whether, and how, a company must enrol before it can use a submit method.
// - IRulesFormTemplateAdapter: One tax form that an agency expects.
// - IRulesFormTemplate2Adapter: Adds whether the form must go with a payment, and with which.
// - IFormRulesInfoAdapter: The root of the form rules. The default constructor creates its object.
// - IFormRulesInfo2Adapter: Over a component that lacks this version, every call answers E_FAIL, the
//   inherited ones too.
// - IRulesInfoAdapter: The root of the rules. The default constructor creates its object.
// - IPaymentRulesInfo2Adapter: IRulesInfoAdapter with a richer payment period, and the first of a chain of
//   versions. The default constructor of each creates an object; if that lacks the version, every call
//   answers E_FAIL.

#include <tamsel/fileandpay/Adapter.h>

#include <velquin/component/Interfaces.h>

#define COM_EXPANDS_Rules 1
#define COM_SKIPS_IRulesList 1
#define COM_EACH_ENTRY <tamsel/fileandpay/AdapterClass.inc>
#include <velquin/component/EachInterface.inc>
