#pragma once

#include <velquin/base/TString.h>

namespace Util {

/// The arguments for the constructor that a factory calls.
class ArgumentPacket {
public:
    virtual ~ArgumentPacket() = default;
};

/// No arguments.
template <class Result>
class ArgumentPacket0P : public ArgumentPacket {};

class IFactory {
public:
    virtual ~IFactory() = default;
    /// An object of the interface that the factory is registered for, or null. The factory keeps it.
    virtual void* Create(const ArgumentPacket& arguments) = 0;
};

namespace FactoryRegistrar {

/// Loads the library and answers its factory of that identity. Null when either is missing.
IFactory* GetFactory(const TString& identity, const TString& library);

/// What a library with factories exports, under this name.
inline constexpr const char* kLookupName = "GetFactory";
using Lookup = IFactory* (*)(const TString& identity);

}  // namespace FactoryRegistrar
}  // namespace Util
