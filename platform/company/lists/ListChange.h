#pragma once

#include <velquin/company/CAbstractEdListElement.h>

namespace standin {

void NotifyListChange(EdListChange change, const CAbstractEdListElement& element);

}  // namespace standin
