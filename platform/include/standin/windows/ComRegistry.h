#pragma once

#include <velquin/windows/Com.h>

#include <functional>

namespace standin {

using ComFactory = std::function<_com_ptr_t<IUnknown>()>;

/// Makes a class creatable, in place of any other with that identifier.
void RegisterComClass(const CLSID& classId, ComFactory factory);
void UnregisterComClass(const CLSID& classId);

/// This thread's calls of CoInitialize that no CoUninitialize has matched yet.
int ComInitializeCount();

}  // namespace standin
