#include "component/gateway/GatewayObjects.h"

#include "component/gateway/TransactionProcessor.h"
#include "component/gateway/VendorProcessor.h"

#include <standin/windows/ComRegistry.h>

namespace standin {

HRESULT PaymentObject::raw_CreateSubcategory(Core::IEFPSubcategory** subcategory) {
    return Answer(subcategory, [] { return New<Core::IEFPSubcategory>(); });
}

HRESULT GuidList::raw_Item(std::int32_t index, BSTR* guid) {
    return Answer(guid, [&] { return m_guids[Checked(index)]; });
}

HRESULT GuidList::raw_Add(BSTR guid, std::int32_t* index) {
    return Answer(index, [&] {
        Append(TextOf(guid));
        return static_cast<std::int32_t>(m_guids.size()) - 1;
    });
}

HRESULT GuidList::raw_Delete(std::int32_t index) {
    return Perform([&] {
        m_guids.erase(std::next(m_guids.begin(), static_cast<std::ptrdiff_t>(Checked(index))));
        Fields().Count = static_cast<std::int32_t>(m_guids.size());
    });
}

HRESULT GuidList::raw_Clear() {
    return Perform([&] {
        m_guids.clear();
        Fields().Count = 0;
    });
}

void GuidList::Append(std::string guid) {
    m_guids.push_back(std::move(guid));
    Fields().Count = static_cast<std::int32_t>(m_guids.size());
}

std::size_t GuidList::Checked(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_guids.size()) throw _com_error(DISP_E_BADINDEX);
    return static_cast<std::size_t>(index);
}

namespace {

template <class Interface>
void Creatable(const CLSID& classId) {
    RegisterComClass(classId, [] { return New<Interface>()->Unknown(); });
}

}  // namespace

void InstallGateway() {
    Creatable<Core::IEFPSubcategory>(Core::CLSID_EFPSubcategory);
    Creatable<Core::IEFPSubcategoryList>(Core::CLSID_EFPSubcategoryList);
    Creatable<Core::IEFPPaymentInformation>(Core::CLSID_EFPPaymentInformation);
    Creatable<Core::IEFPBankAccount>(Core::CLSID_EFPBankAccount);
    Creatable<Core::IEFPContactInformation>(Core::CLSID_EFPContactInformation);
    Creatable<Core::IEFPPayment>(Core::CLSID_EFPPayment);
    Creatable<Core::IEFPFiling>(Core::CLSID_EFPFiling);
    Creatable<Core::IEFPPaymentAndFiling>(Core::CLSID_EFPPaymentAndFiling);
    Creatable<Core::IEFPEnrollment>(Core::CLSID_EFPEnrollment);
    Creatable<Core::IEFPServiceCredentials>(Core::CLSID_EFPServiceCredentials);
    Creatable<Core::IEFPAgencyCredentials>(Core::CLSID_EFPAgencyCredentials);
    Creatable<Core::IEFPStatusRequest>(Core::CLSID_EFPStatusRequest);
    Creatable<Core::IEFPSynchronizeRequest>(Core::CLSID_EFPSynchronizeRequest);

    Creatable<Core::IEFPTransactionHeader>(Core::CLSID_EFPTransactionHeader);
    Creatable<Core::IEFPPaymentTransaction>(Core::CLSID_EFPPaymentTransaction);
    Creatable<Core::IEFPFilingTransaction>(Core::CLSID_EFPFilingTransaction);
    Creatable<Core::IEFPPaymentAndFilingTransaction>(Core::CLSID_EFPPaymentAndFilingTransaction);
    Creatable<Core::IEFPPaymentTransactionList>(Core::CLSID_EFPPaymentTransactionList);
    Creatable<Core::IEFPTransactionAck>(Core::CLSID_EFPTransactionAck);
    Creatable<Core::IEFPTransactionAckList>(Core::CLSID_EFPTransactionAckList);
    Creatable<Core::IEFPTransactionError>(Core::CLSID_EFPTransactionError);
    Creatable<Core::IEFPTransactionErrorList>(Core::CLSID_EFPTransactionErrorList);
    Creatable<Core::IEFPTransactionResponse>(Core::CLSID_EFPTransactionResponse);
    Creatable<Core::IEFPTransactionResponseList>(Core::CLSID_EFPTransactionResponseList);
    Creatable<Core::IEFPTransactionCredRespList>(Core::CLSID_EFPTransactionCredRespList);

    Creatable<Vendor::IAddressInfo>(Vendor::CLSID_AddressInfo);
    Creatable<Vendor::ISenderInfo>(Vendor::CLSID_SenderInfo);
    Creatable<Vendor::IPayeeInfo>(Vendor::CLSID_PayeeInfo);
    Creatable<Vendor::IBillPaymentSplit>(Vendor::CLSID_BillPaymentSplit);
    Creatable<Vendor::IBillPaymentSplitList>(Vendor::CLSID_BillPaymentSplitList);
    Creatable<Vendor::ITransactionGuidList>(Vendor::CLSID_TransactionGuidList);
    Creatable<Vendor::IPaymentInfo>(Vendor::CLSID_PaymentInfo);
    Creatable<Vendor::IPaymentInfoList>(Vendor::CLSID_PaymentInfoList);
    Creatable<Vendor::IFeeTransaction>(Vendor::CLSID_FeeTransaction);
    Creatable<Vendor::IFeeTransactionList>(Vendor::CLSID_FeeTransactionList);
    Creatable<Vendor::IProcessingError>(Vendor::CLSID_ProcessingError);
    Creatable<Vendor::IProcessingErrorList>(Vendor::CLSID_ProcessingErrorList);
    Creatable<Vendor::IVendorPaymentTransactionResponse>(Vendor::CLSID_VendorPaymentTransactionResponse);
    Creatable<Vendor::IVoidVendorPaymentTransactionResponse>(
        Vendor::CLSID_VoidVendorPaymentTransactionResponse);

    RegisterComClass(PayrollGateway_UI::CLSID_EFPTransactionProcessor,
                     [] { return Make<TransactionProcessor>()->Unknown(); });
    RegisterComClass(Vendor::CLSID_VendorTransactionProcessor,
                     [] { return Make<VendorProcessor>()->Unknown(); });
}

}  // namespace standin
