#pragma once

#include <velquin/base/Log.h>
#include <velquin/windows/Modules.h>

namespace Util {

class __attribute__((visibility("default"))) TString;

/// An entry of one of a module's string lists.
struct TextId {
    std::int16_t list;
    std::int16_t index;
};

class IResourceManager {
public:
    virtual ~IResourceManager() = default;
    /// Fails when the module has no such text. The text is cut after `longest` characters.
    virtual Status LoadString(HINSTANCE module, std::int16_t list, std::int16_t index, TString& text,
                              std::int32_t longest) = 0;
};

IResourceManager& GetResourceManager();

}  // namespace Util
