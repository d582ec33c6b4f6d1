#include <velquin/base/Strings.h>
#include <velquin/company/ViewType.h>

Util::TString ViewTypeName(TViewType view) {
    constexpr std::int16_t kViewTypeNames = 4300;
    return Util::LoadText(GetVelWinInstance(), {kViewTypeNames, static_cast<std::int16_t>(view)});
}
