#pragma once

#include <velquin/company/EdList.h>

// The host's lists that VelPUInitModule notes for the whole library: null until the host has called it.

struct ModuleLists {
    EdListTag* accounts = nullptr;
    EdListTag* names = nullptr;
    EdListTag* classes = nullptr;
};

void NoteModuleLists(const ModuleLists& lists);
EdListTag* GetNameListOfModule();
EdListTag* GetAccountListOfModule();
