#pragma once

#include <velquin/reports/AxisFunc.h>

namespace standin {

/// The axes that need no library; null for any other. AxisId::None is a single node that takes every line.
const AxisFuncTag* FindEngineAxis(AxisId id);

}  // namespace standin
