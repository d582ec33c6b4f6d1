#pragma once

#include "component/gateway/GatewayObjects.h"

namespace standin {

/// The vendor payment service. It accepts a payment whose sender has a PSID and PIN, that has a GUID not
/// sent before, and whose every split goes to a bank account with a routing and an account number and
/// has a positive amount. It charges a fee for each payment accepted, and voids a payment sent before.
class VendorProcessor : public ComObject<Vendor::IVendorTransactionProcessor> {
public:
    HRESULT raw_SendPaymentToVendor(Vendor::ISenderInfo* sender, Vendor::IPaymentInfoList* payments,
                                    Vendor::IVendorPaymentTransactionResponse** response) override;
    HRESULT raw_VoidVendorPayment(Vendor::ISenderInfo* sender, Vendor::ITransactionGuidList* transactionGuids,
                                  Vendor::IVoidVendorPaymentTransactionResponse** response) override;
    /// Only kept: the stand-in talks to no one.
    HRESULT raw_SetDD4VUrl(char16_t* url) override;

private:
    std::string m_url;
};

}  // namespace standin
