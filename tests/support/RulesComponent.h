#pragma once

#include <standin/component/RulesComponent.h>

/// For as long as it lives, COM runs and the stand-in component answers from its sample rules.
class RulesComponent {
public:
    RulesComponent() {
        CoInitialize();
        standin::InstallRulesComponent();
    }
    RulesComponent(const RulesComponent&) = delete;
    RulesComponent& operator=(const RulesComponent&) = delete;
    ~RulesComponent() {
        standin::UninstallRulesComponent();
        CoUninitialize();
    }
};
