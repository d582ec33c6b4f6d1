/*
 * Finds a factory by asking the lookup function that the named library exports, and gives null
 * where that export is not found.
 */
#include <velquin/base/Factories.h>

Util::IFactory* Util::FactoryRegistrar::GetFactory(const TString& identity, const TString& library) {
    const auto lookup = reinterpret_cast<Lookup>(GetProcAddress(LoadLibraryA(library.c_str()), kLookupName));
    return lookup ? lookup(identity) : nullptr;
}
