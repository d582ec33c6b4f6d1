#pragma once

#include <velquin/windows/Types.h>

using FARPROC = void (*)();

/// Null when the module is not installed. Case does not matter in its name.
HMODULE LoadLibraryA(const char* name);
/// False when the module is not loaded.
bool FreeLibrary(HMODULE module);
/// Null when the module has no such export.
FARPROC GetProcAddress(HMODULE module, const char* name);

/// The payroll resource library.
HINSTANCE GetVelPInstance();
/// The application itself.
HINSTANCE GetVelWinInstance();
