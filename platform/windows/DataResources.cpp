#include "base/EmbeddedFiles.h"

#include <velquin/windows/DataResources.h>
#include <velquin/windows/Modules.h>

namespace {

struct DataResource {
    std::string_view name;
    std::string_view type;
    std::string_view file;
};

constexpr DataResource kPayrollResources[] = {
    {"#32800", "TEXT", "resources/dump/datadump.xsl"},
};

}  // namespace

std::optional<std::string_view> FindResourceA(HINSTANCE module, std::string_view name,
                                              std::string_view type) {
    if (module != GetVelPInstance()) return std::nullopt;
    for (const DataResource& resource : kPayrollResources)
        if (resource.name == name && resource.type == type)
            return standin::EmbeddedFileContent(resource.file);
    return std::nullopt;
}
