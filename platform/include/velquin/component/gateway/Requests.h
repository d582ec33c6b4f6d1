#pragma once

// What the host asks of the gateway: payments and their parts, filings, enrolments, credentials, and the
// requests for a status or for the answers since a token.

#include <velquin/component/Interface.h>
#include <velquin/component/gateway/GatewayEnums.h>

namespace PayrollGateway_Core {

inline constexpr CLSID CLSID_EFPSubcategory{"6EFCCA98-21A1-30DC-81D5-ED28940D4C79"};
inline constexpr CLSID CLSID_EFPSubcategoryList{"6DCAD1D4-62D5-360C-A1A0-5A7EE8F27B6E"};
inline constexpr CLSID CLSID_EFPPaymentInformation{"80D9A135-DFC0-3F88-A574-6BBDDBDA2BD6"};
inline constexpr CLSID CLSID_EFPBankAccount{"715DD3A3-4520-3EB0-A25A-24DAFB6A6368"};
inline constexpr CLSID CLSID_EFPContactInformation{"6CC41C4F-1808-3E05-8CC0-61C3DEA98AB5"};
inline constexpr CLSID CLSID_EFPPayment{"DD533FF0-3880-3195-A63C-7287FBD1AFB9"};
inline constexpr CLSID CLSID_EFPFiling{"0E5D5FB0-BC3E-3AF8-AA06-4C33B81E08FA"};
inline constexpr CLSID CLSID_EFPPaymentAndFiling{"366280A3-B241-433C-BC8B-9CC035DB36B9"};
inline constexpr CLSID CLSID_EFPEnrollment{"9567EC1B-E071-31C0-B41F-615D4CE2C913"};
inline constexpr CLSID CLSID_EFPServiceCredentials{"7E8F40AA-0B57-3185-BFD5-C5883FB75105"};
inline constexpr CLSID CLSID_EFPAgencyCredentials{"06F2C822-E08A-31DC-912E-E5AD4D8F6C7C"};
inline constexpr CLSID CLSID_EFPStatusRequest{"64296FEB-F44C-3A4E-8372-3C75F6BA80E3"};
inline constexpr CLSID CLSID_EFPSynchronizeRequest{"8EB74D20-59BD-33BE-8FC0-946E5363CEBF"};

#define IEFPSubcategory_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(Type, Text, ReadWrite)               \
    PROPERTY(Amount, Money, ReadWrite)            \
    PROPERTY(WagesSubjectToTax, Money, ReadWrite) \
    PROPERTY(Description, Text, ReadWrite)
COM_INTERFACE(IEFPSubcategory, "D430E322-D81D-4261-8605-AD18EB8098AB");

// The positions of every list count from 0.
#define IEFPSubcategoryList_ENTRIES(PROPERTY, METHOD)        \
    PROPERTY(Count, Int32, Read)                             \
    METHOD(Item, std::int32_t index, IEFPSubcategory** item) \
    METHOD(Add, IEFPSubcategory* item, std::int32_t* index)  \
    METHOD(Delete, std::int32_t index)                       \
    METHOD(Clear)
COM_INTERFACE(IEFPSubcategoryList, "29EE872C-143A-4C33-B967-0335CE225142");

#define IEFPPaymentInformation_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(PaymentAmountTotal, Money, ReadWrite)       \
    PROPERTY(CreditAmount, Money, ReadWrite)             \
    PROPERTY(CreditMemo, Text, ReadWrite)                \
    PROPERTY(DebitAmount, Money, ReadWrite)
COM_INTERFACE(IEFPPaymentInformation, "299BB1D4-82B8-4ACF-BA01-11348CFCDDD8");

#define IEFPBankAccount_ENTRIES(PROPERTY, METHOD)   \
    PROPERTY(IsChecking, Flag, ReadWrite)           \
    PROPERTY(AccountNumber, Text, ReadWrite)        \
    PROPERTY(RoutingTransitNumber, Text, ReadWrite) \
    PROPERTY(AccountHolderName, Text, ReadWrite)    \
    PROPERTY(IsBusinessAccount, Flag, ReadWrite)    \
    PROPERTY(BankName, Text, ReadWrite)
COM_INTERFACE(IEFPBankAccount, "CD987CC7-C7B2-4063-B391-E52B87DA8E10");

#define IEFPContactInformation_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(Name, Text, ReadWrite)                      \
    PROPERTY(Address, Text, ReadWrite)                   \
    PROPERTY(City, Text, ReadWrite)                      \
    PROPERTY(State, Text, ReadWrite)                     \
    PROPERTY(PostalCode, Text, ReadWrite)                \
    PROPERTY(Phone, Text, ReadWrite)                     \
    PROPERTY(EmailAddress, Text, ReadWrite)              \
    PROPERTY(Title, Text, ReadWrite)
COM_INTERFACE(IEFPContactInformation, "813214E3-3301-485A-8F08-93FEE47A9834");

#define IEFPPayment_ENTRIES(PROPERTY, METHOD)                                                     \
    PROPERTY(AgencyCode, Text, ReadWrite)                                                         \
    PROPERTY(AgencyDescription, Text, ReadWrite)                                                  \
    PROPERTY(PaymentDescription, Text, ReadWrite)                                                 \
    PROPERTY(PaymentTemplateId, Text, ReadWrite)                                                  \
    PROPERTY(FrequencyId, Text, ReadWrite)                                                        \
    PROPERTY(TransactionId, Text, ReadWrite)                                                      \
    PROPERTY(SettlementDate, Date, ReadWrite)                                                     \
    PROPERTY(TIN, Text, ReadWrite)                                                                \
    PROPERTY(StateEIN, Text, ReadWrite)                                                           \
    PROPERTY(TaxpayerName, Text, ReadWrite)                                                       \
    PROPERTY(IsBusiness, Flag, ReadWrite)                                                         \
    PROPERTY(FilingPeriodStart, Date, ReadWrite)                                                  \
    PROPERTY(FilingPeriodEnd, Date, ReadWrite)                                                    \
    PROPERTY(FilingPeriodDescription, Text, ReadWrite)                                            \
    PROPERTY(StateAccountType, Enum(StateAccountTypes), ReadWrite)                                \
    PROPERTY(TaxLiabilityAmount, Money, ReadWrite)                                                \
    PROPERTY(ReasonCode, Text, ReadWrite)                                                         \
    PROPERTY(ReasonCodeDescription, Text, ReadWrite)                                              \
    PROPERTY(PayrollDate, Date, ReadWrite)                                                        \
    PROPERTY(Subcategories, Object(PayrollGateway_Core, IEFPSubcategoryList), ReadWrite)          \
    METHOD(CreateSubcategory, IEFPSubcategory** subcategory)                                      \
    PROPERTY(BankAccount, Object(PayrollGateway_Core, IEFPBankAccount), ReadWrite)                \
    PROPERTY(PaymentInformation, Object(PayrollGateway_Core, IEFPPaymentInformation), ReadWrite)  \
    PROPERTY(TaxpayerInformation, Object(PayrollGateway_Core, IEFPContactInformation), ReadWrite) \
    PROPERTY(ContactInformation, Object(PayrollGateway_Core, IEFPContactInformation), ReadWrite)
COM_INTERFACE(IEFPPayment, "9CDF51E9-84AD-4E12-82EE-5C6A05C54AD8");

// The form travels as an array of bytes.
#define IEFPFiling_ENTRIES(PROPERTY, METHOD)     \
    PROPERTY(AgencyCode, Text, ReadWrite)        \
    PROPERTY(AgencyDescription, Text, ReadWrite) \
    PROPERTY(FormTemplateId, Text, ReadWrite)    \
    PROPERTY(FrequencyId, Text, ReadWrite)       \
    PROPERTY(TransactionId, Text, ReadWrite)     \
    PROPERTY(FormSetId, Text, ReadWrite)         \
    PROPERTY(FormSetVersion, Text, ReadWrite)    \
    PROPERTY(EngineVersion, Text, ReadWrite)     \
    PROPERTY(FilingPeriodStart, Date, ReadWrite) \
    PROPERTY(FilingPeriodEnd, Date, ReadWrite)   \
    PROPERTY(Form, Bytes, ReadWrite)
COM_INTERFACE(IEFPFiling, "832241CB-818B-42E4-9DF4-D3A0C3887B9B");

#define IEFPPaymentAndFiling_ENTRIES(PROPERTY, METHOD)                     \
    PROPERTY(Payment, Object(PayrollGateway_Core, IEFPPayment), ReadWrite) \
    PROPERTY(Filing, Object(PayrollGateway_Core, IEFPFiling), ReadWrite)
COM_INTERFACE(IEFPPaymentAndFiling, "DE06F833-9EAA-4C38-9C73-0DEC350D359E");

#define IEFPEnrollment_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(AgencyCode, Text, ReadWrite)        \
    PROPERTY(AgencyDescription, Text, ReadWrite) \
    PROPERTY(TransactionId, Text, ReadWrite)     \
    PROPERTY(EnrollmentGroupId, Text, ReadWrite) \
    PROPERTY(Payload, Text, ReadWrite)
COM_INTERFACE(IEFPEnrollment, "00AF2E6A-F06B-4AA1-91C3-5DE97B282CF8");

// The keys are secrets: nothing may keep or show them.
#define IEFPServiceCredentials_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(ClientApplication, Text, ReadWrite)         \
    PROPERTY(Version, Text, ReadWrite)                   \
    PROPERTY(SubscriptionKey, Text, ReadWrite)           \
    PROPERTY(ServiceKey, Text, ReadWrite)                \
    PROPERTY(SenderId, Text, ReadWrite)                  \
    PROPERTY(TargetServiceCode, Text, ReadWrite)         \
    PROPERTY(LegalName, Text, ReadWrite)                 \
    PROPERTY(SenderEmail, Text, ReadWrite)               \
    PROPERTY(EmailNotification, Flag, ReadWrite)
COM_INTERFACE(IEFPServiceCredentials, "8A333330-A58B-462E-86E6-B2972A92D824");

// The password, PIN and user id are secrets too.
#define IEFPAgencyCredentials_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(Password, Text, ReadWrite)                 \
    PROPERTY(PIN, Text, ReadWrite)                      \
    PROPERTY(UserID, Text, ReadWrite)                   \
    PROPERTY(EmailAddress, Text, ReadWrite)             \
    PROPERTY(Name, Text, ReadWrite)                     \
    PROPERTY(FirstName, Text, ReadWrite)                \
    PROPERTY(LastName, Text, ReadWrite)                 \
    PROPERTY(Title, Text, ReadWrite)                    \
    PROPERTY(Signature, Text, ReadWrite)                \
    PROPERTY(PhoneNumber, Text, ReadWrite)              \
    PROPERTY(DateSigned, Date, ReadWrite)
COM_INTERFACE(IEFPAgencyCredentials, "C29AB264-D13D-4466-95C7-60F8937EECE3");

#define IEFPStatusRequest_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(TransactionId, Text, ReadWrite)        \
    PROPERTY(FilingId, Int64, ReadWrite)
COM_INTERFACE(IEFPStatusRequest, "20936DCA-06AE-4526-82AD-8DA8A64147F2");

#define IEFPSynchronizeRequest_ENTRIES(PROPERTY, METHOD)                                         \
    PROPERTY(ServiceCredentials, Object(PayrollGateway_Core, IEFPServiceCredentials), ReadWrite) \
    PROPERTY(LastToken, Int64, ReadWrite)
COM_INTERFACE(IEFPSynchronizeRequest, "C290DEC8-EF19-432B-B498-C15A702046EF");

}  // namespace PayrollGateway_Core
