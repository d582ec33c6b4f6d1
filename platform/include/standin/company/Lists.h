#pragma once

#include <velquin/company/CAbstractEdListElement.h>

namespace standin {

/// Throws std::runtime_error when the element cannot be saved.
void SaveOrThrow(CAbstractEdListElement& element);

/// Adds an element to its list, as the host's editors do. Throws std::runtime_error.
///
///     const auto rent = AddElement<CAccnt>("Rent", {.type = AccountType::Expense});
template <class Element>
Element AddElement(const Util::TString& name, const typename Element::Fields& fields = {}) {
    Element element(kNewRecordNumber);
    element.SetName(name);
    element.Change() = fields;
    SaveOrThrow(element);
    return element;
}

/// Zero when no element of the list has this name, ignoring case.
RecordNumber FindRecordNumber(EdListTypeType list, const Util::TString& name);

/// Not valid when there is none.
template <class Element>
Element FindElement(const Util::TString& name) {
    return Element(FindRecordNumber(Element::kList, name));
}

}  // namespace standin
