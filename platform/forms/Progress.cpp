#include "base/ProcessWide.h"

#include <standin/forms/User.h>
#include <velquin/base/Strings.h>
#include <velquin/forms/Progress.h>

namespace {

std::vector<standin::Progress>& Displays() { return standin::ProcessWide<std::vector<standin::Progress>>(); }

void ShowInnermost() { standin::TheUser().ShowProgress(Displays().empty() ? nullptr : &Displays().back()); }

}  // namespace

void DoWorking(HINSTANCE module, std::int32_t steps, Util::TextId caption) {
    Displays().push_back({.caption = Util::LoadText(module, caption).c_str(), .steps = steps});
    ShowInnermost();
}

void Percent(std::int32_t steps) {
    if (Displays().empty()) return;
    Displays().back().done += steps;
    ShowInnermost();
}

void EndWorking() {
    if (Displays().empty()) return;
    Displays().pop_back();
    ShowInnermost();
}
