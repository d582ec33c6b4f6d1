#include "frame/ModuleLists.h"

namespace {

ModuleLists g_lists;

}  // namespace

void NoteModuleLists(const ModuleLists& lists) { g_lists = lists; }

EdListTag* GetNameListOfModule() { return g_lists.names; }
EdListTag* GetAccountListOfModule() { return g_lists.accounts; }
