#pragma once

#include "forms/driver/Reach.h"

namespace standin {

/// The filter that an account field starts with.
std::shared_ptr<const AccountFilter> HomeCurrencyFilter();

std::vector<FieldChoice> AccountChoices(FormObjTag& field);

}  // namespace standin
