#include "fileandpay/rules/RulesAdapter.h"

#include <tamsel/fileandpay/EnrollmentAdapters.h>

DEFINE_ADAPTER(ICredentialFormHeader);
DEFINE_ADAPTER(ICredentialFormLogin);
DEFINE_ADAPTER(ICredentialFormInputField);
DEFINE_ADAPTER(ICredentialFormFooter);
DEFINE_ADAPTER(ICredentialData);

DEFINE_ADAPTER(IEnrollmentGroup);
#define METHOD(...) DEFINE_CALL(IEnrollmentGroupAdapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/rules/IEnrollmentGroup.def>
#include <velquin/component/Rows.inc>
