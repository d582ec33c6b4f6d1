#include "fileandpay/rules/RulesAdapter.h"

#include <tamsel/fileandpay/RulesAdapters.h>

#define COM_EXPANDS_Rules 1
#define COM_SKIPS_IRulesList 1
#define COM_EACH_ENTRY "fileandpay/AdapterDefinition.inc"
#include <velquin/component/EachInterface.inc>
