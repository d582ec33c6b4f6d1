#pragma once

// The plain record of every interface of the gateway and of the vendor payment service.

#include <standin/component/ComObject.h>
#include <velquin/component/Interfaces.h>

namespace standin {

#define COM_EXPANDS_PayrollGateway_Core 1
#define COM_EXPANDS_PayrollGateway_UI 1
#define COM_EXPANDS_PSPGateway_ServiceAdapter 1
#define COM_EACH_ENTRY <standin/component/RecordRows.inc>
#include <velquin/component/EachInterface.inc>

}  // namespace standin
