#pragma once

// Adapters of what the host asks of the gateway. Their properties and calls are the rows of the
// interfaces' lists, in <velquin/component/gateway/>. Every one of them is creatable: its default constructor
// makes a new object, and so do those of the records inside it.

#include <tamsel/fileandpay/Adapter.h>

#include <velquin/component/gateway/Requests.h>

class TAMSEL_API IEFPSubcategoryAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PayrollGateway_Core, IEFPSubcategory, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IEFPSubcategory.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// The lines into which a payment breaks its amount down.
class TAMSEL_API IEFPSubcategoryListAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PayrollGateway_Core, IEFPSubcategoryList, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IEFPSubcategoryList.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IEFPPaymentInformationAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PayrollGateway_Core, IEFPPaymentInformation, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IEFPPaymentInformation.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IEFPBankAccountAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PayrollGateway_Core, IEFPBankAccount, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IEFPBankAccount.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IEFPContactInformationAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PayrollGateway_Core, IEFPContactInformation, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IEFPContactInformation.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// One electronic tax payment to an agency. A nested record or list set on it is shared, not copied.
///
/// A line is added to its breakdown with CreateSubcategory, the line's setters, and then Add on a copy of
/// GetSubcategories(), which shares the payment's list.
class TAMSEL_API IEFPPaymentAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PayrollGateway_Core, IEFPPayment, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IEFPPayment.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// One electronic filing of a tax form. Its form is an array of bytes that the adapter only points at:
/// whoever made the array destroys it, the component its own, the host those it gives to SetForm.
class TAMSEL_API IEFPFilingAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PayrollGateway_Core, IEFPFiling, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IEFPFiling.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IEFPPaymentAndFilingAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PayrollGateway_Core, IEFPPaymentAndFiling, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IEFPPaymentAndFiling.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IEFPEnrollmentAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PayrollGateway_Core, IEFPEnrollment, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IEFPEnrollment.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// Who sends a request. Its keys are the host's to fill for each call; the library keeps, compares and logs
/// none of them.
class TAMSEL_API IEFPServiceCredentialsAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PayrollGateway_Core, IEFPServiceCredentials, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IEFPServiceCredentials.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// The sign-in and the signer for one agency, secrets that are handled as the service credentials are.
class TAMSEL_API IEFPAgencyCredentialsAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PayrollGateway_Core, IEFPAgencyCredentials, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IEFPAgencyCredentials.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IEFPStatusRequestAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PayrollGateway_Core, IEFPStatusRequest, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IEFPStatusRequest.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IEFPSynchronizeRequestAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PayrollGateway_Core, IEFPSynchronizeRequest, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IEFPSynchronizeRequest.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};
