#pragma once

// The plain record of every interface of the gateway.

#include <standin/component/ComObject.h>
#include <velquin/component/gateway/Processor.h>

namespace standin {

COM_RECORD(PayrollGateway_UI, IEFPTransactionProcessor);
COM_RECORD(PayrollGateway_UI, IEFPTransactionProcessor2);
COM_RECORD(PayrollGateway_UI, IEFPTransactionProcessor3);

}  // namespace standin
