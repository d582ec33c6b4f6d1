#pragma once

// How the stand-in gateway makes its objects: each with new objects for the records and lists inside it.

#include <standin/component/Gateway.h>

namespace standin {

namespace Core = PayrollGateway_Core;
namespace Vendor = PSPGateway_ServiceAdapter;

/// A payment, which can make the lines of its breakdown.
class PaymentObject : public ComObject<Core::IEFPPayment> {
public:
    using ComObject::ComObject;

    HRESULT raw_CreateSubcategory(Core::IEFPSubcategory** subcategory) override;
};

/// The class of the component's objects of an interface.
template <class Interface>
struct ClassOf {
    using Type = ComObject<Interface>;
};

template <>
struct ClassOf<Core::IEFPPayment> {
    using Type = PaymentObject;
};
template <>
struct ClassOf<Vendor::ITransactionGuidList> {
    using Type = GuidList;
};

#define STANDIN_LIST_CLASS(Library, List, Item)             \
    template <>                                             \
    struct ClassOf<Library::List> {                         \
        using Type = ComList<Library::List, Library::Item>; \
    }
STANDIN_LIST_CLASS(Core, IEFPSubcategoryList, IEFPSubcategory);
STANDIN_LIST_CLASS(Core, IEFPPaymentTransactionList, IEFPPaymentTransaction);
STANDIN_LIST_CLASS(Core, IEFPTransactionAckList, IEFPTransactionAck);
STANDIN_LIST_CLASS(Core, IEFPTransactionErrorList, IEFPTransactionError);
STANDIN_LIST_CLASS(Core, IEFPTransactionResponseList, IEFPTransactionResponse);
STANDIN_LIST_CLASS(Vendor, IBillPaymentSplitList, IBillPaymentSplit);
STANDIN_LIST_CLASS(Vendor, IPaymentInfoList, IPaymentInfo);
STANDIN_LIST_CLASS(Vendor, IFeeTransactionList, IFeeTransaction);
STANDIN_LIST_CLASS(Vendor, IProcessingErrorList, IProcessingError);
STANDIN_LIST_CLASS(Vendor, IVendorPaymentTransactionResponseList, IVendorPaymentTransactionResponse);
#undef STANDIN_LIST_CLASS

template <class Interface>
_com_ptr_t<typename ClassOf<Interface>::Type> New(Record<Interface> record = {});

template <class Field>
void GiveObject(Field& /*plain*/) {}

template <class Interface>
void GiveObject(_com_ptr_t<Interface>& field) {
    if (!field) field = New<Interface>();
}

/// A new object of the interface's class, with the given properties. Each record or list inside it that
/// the record leaves out is a new, empty one.
template <class Interface>
_com_ptr_t<typename ClassOf<Interface>::Type> New(Record<Interface> record) {
    record.ForEach([](const char* /*name*/, auto& field) { GiveObject(field); });
    return Make<typename ClassOf<Interface>::Type>(std::move(record));
}

/// The list object behind an interface of a list.
template <class List>
auto& ListOf(const _com_ptr_t<List>& list) {
    auto* const ours = dynamic_cast<typename ClassOf<List>::Type*>(list.GetInterfacePtr());
    if (!ours) throw _com_error(list ? E_INVALIDARG : E_POINTER);
    return *ours;
}

}  // namespace standin
