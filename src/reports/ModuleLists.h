#pragma once

#include <velquin/company/EdList.h>

// The lists that VelPUInitModule has noted: null until the host has called it.

EdListTag* GetNameListOfModule();
EdListTag* GetAccountListOfModule();
