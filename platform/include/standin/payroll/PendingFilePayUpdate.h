#pragma once

#include <functional>

namespace standin {

/// Lets an update of the file-and-pay component arrive. The host runs `install` when it applies it.
void SetPendingFilePayUpdate(std::function<void()> install);

}  // namespace standin
