#include "fileandpay/gateway/GatewayAdapter.h"

#include <tamsel/fileandpay/gateway/RequestAdapters.h>

namespace {
constexpr const char* kSource = "fileandpaypayrollgatewaycore";
}

using namespace PayrollGateway_Core;

DEFINE_CREATABLE_ADAPTER(IEFPSubcategory, CLSID_EFPSubcategory);
DEFINE_CREATABLE_ADAPTER(IEFPSubcategoryList, CLSID_EFPSubcategoryList);
#define METHOD(...) DEFINE_CALL(IEFPSubcategoryListAdapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/gateway/IEFPSubcategoryList.def>
#include <velquin/component/Rows.inc>

DEFINE_CREATABLE_ADAPTER(IEFPPaymentInformation, CLSID_EFPPaymentInformation);
DEFINE_CREATABLE_ADAPTER(IEFPBankAccount, CLSID_EFPBankAccount);
DEFINE_CREATABLE_ADAPTER(IEFPContactInformation, CLSID_EFPContactInformation);

DEFINE_CREATABLE_ADAPTER(IEFPPayment, CLSID_EFPPayment);
#define METHOD(...) DEFINE_CALL(IEFPPaymentAdapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/gateway/IEFPPayment.def>
#include <velquin/component/Rows.inc>

DEFINE_CREATABLE_ADAPTER(IEFPFiling, CLSID_EFPFiling);
DEFINE_CREATABLE_ADAPTER(IEFPPaymentAndFiling, CLSID_EFPPaymentAndFiling);
DEFINE_CREATABLE_ADAPTER(IEFPEnrollment, CLSID_EFPEnrollment);
DEFINE_CREATABLE_ADAPTER(IEFPServiceCredentials, CLSID_EFPServiceCredentials);
DEFINE_CREATABLE_ADAPTER(IEFPAgencyCredentials, CLSID_EFPAgencyCredentials);
DEFINE_CREATABLE_ADAPTER(IEFPStatusRequest, CLSID_EFPStatusRequest);
DEFINE_CREATABLE_ADAPTER(IEFPSynchronizeRequest, CLSID_EFPSynchronizeRequest);
