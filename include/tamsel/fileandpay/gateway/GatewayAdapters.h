#pragma once

// The adapters of the gateway and of the vendor payment service: one for each interface of the libraries
// PayrollGateway_Core, PayrollGateway_UI and PSPGateway_ServiceAdapter in the catalogue
// (<velquin/component/Interfaces.def>), in its order, with the properties and calls of the rows of its list.
//
// The gateway's transaction processor. The host makes one with the default constructor, obtains empty
// requests from its Create calls, fills them and passes them by value to a Submit, SyncSubmit or Synchronize
// call, and reads the answer that the call fills in.
//
// Each request is written into its own object, which it shares with the host's adapter, before the call.
// When the component refuses a property of a request, or of a record inside it, the call logs that code and
// answers it, and the component is not called: no payment goes out half written. A request adapter that
// holds no object goes as a null pointer.
//
// Every adapter of the vendor payment service but the list of payment answers is creatable.
//
// A payment request: a sender with its address; for each payment, its payee (with an address) and its
// splits, added to the payment's split list; each payment added to a payment list. A payment added to a
// list is in it as its object, with the values it had when it was added.
//
// What some of them add to the form that <tamsel/fileandpay/Adapter.h> describes:
//
// - IEFPSubcategoryListAdapter: The lines into which a payment breaks its amount down.
// - IEFPPaymentAdapter: One electronic tax payment to an agency. A nested record or list set on it is
//   shared, not copied. A line is added to its breakdown with CreateSubcategory, the line's setters, and
//   then Add on a copy of GetSubcategories(), which shares the payment's list.
// - IEFPFilingAdapter: One electronic filing of a tax form. Its form is an array of bytes that the adapter
//   only points at: whoever made the array destroys it, the component its own, the host those it gives to
//   SetForm.
// - IEFPServiceCredentialsAdapter: Who sends a request. Its keys are the host's to fill for each call; the
//   library keeps, compares and logs none of them.
// - IEFPAgencyCredentialsAdapter: The sign-in and the signer for one agency, secrets that are handled as the
//   service credentials are.
// - IEFPTransactionAckAdapter: An agency's acknowledgement, with the confirmation number it gave.
// - IEFPTransactionResponseAdapter: The component's answer to one submission. Its Timestamp is a date-time
//   of the host, to the second.
// - IEFPTransactionCredRespListAdapter: The answers to a submission with agency credentials, and whether the
//   component may keep those.
// - IEFPTransactionProcessor2Adapter: Adds W-2 warehousing. Made over an object without this version, it
//   answers E_FAIL from every call.
// - IEFPTransactionProcessor3Adapter: Adds the submissions that carry agency credentials.
// - ISenderInfoAdapter: The company that sends a request. Its PSID and PIN are the host's to fill for each
//   call; the library keeps, compares and logs neither.
// - ITransactionGuidListAdapter: Transaction GUIDs, as texts.
// - IPaymentInfoListAdapter: Adds a payment as it is, not a copy: the host's adapter goes on holding the
//   object in the list.
// - IFeeTransactionAdapter: A fee that the service reports in an answer.
// - IVendorPaymentTransactionResponseAdapter: The answer to a payment: what went wrong, and the fees.
// - IVoidVendorPaymentTransactionResponseAdapter: The answer to a void.
// - IVendorPaymentTransactionResponseListAdapter: Its default constructor holds no object.
// - IVendorTransactionProcessorAdapter: Sends payments to vendors' bank accounts, and voids them. Like the
//   gateway's processor, it writes the sender whole before a call or not at all.

#include <tamsel/fileandpay/Adapter.h>

#include <velquin/component/Interfaces.h>

// The processor of vendor payments hands the service the address it would talk to, an entry that no adapter
// wraps. The text stays the caller's. It throws _com_error with E_POINTER when the adapter holds no
// processor.
#define ADAPTER_OWN_IVendorTransactionProcessor ~, public : void SetDD4VUrl(char16_t* url);

#define COM_EXPANDS_PayrollGateway_Core 1
#define COM_EXPANDS_PayrollGateway_UI 1
#define COM_EXPANDS_PSPGateway_ServiceAdapter 1
#define COM_EACH_ENTRY <tamsel/fileandpay/AdapterClass.inc>
#include <velquin/component/EachInterface.inc>

#undef ADAPTER_OWN_IVendorTransactionProcessor
