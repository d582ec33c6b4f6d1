#pragma once

// The plain record of every interface of the rules.

#include <standin/component/ComObject.h>
#include <velquin/component/Interfaces.h>

namespace standin {

#define COM_EXPANDS_Rules 1
#define COM_EACH_ENTRY <standin/component/RecordRows.inc>
#include <velquin/component/EachInterface.inc>

}  // namespace standin
