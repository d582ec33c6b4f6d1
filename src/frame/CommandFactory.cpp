#include "frame/DashboardCommands.h"

#include <tamsel/frame/CommandFactory.h>

#include <velquin/base/Strings.h>

#include <new>

namespace Factories {
namespace {

template <class Command, class... Others>
VelCommand* CreateFirstNamed(const Util::TString& url) {
    if (Util::EqualIgnoringCase(url, Command::kUrl)) return new (std::nothrow) Command;
    if constexpr (sizeof...(Others) > 0) return CreateFirstNamed<Others...>(url);
    return nullptr;
}

class TamselVelCommandFactory final : public IVelCommandFactory {
public:
    VelCommand* CreateCommand(const Util::TString& url) override {
        return CreateFirstNamed<PSDUICommandInfoUpdates, PSDUICommandDoMaintPages, PSDUICommandPayrollOptions,
                                PSDUICommandAssistedSignup, PSDUICommandPayrollSetup, PSDUICommandDoCCUpdate,
                                PSDUICommandDoValidate, PSDUICommandDoViewPayroll,
                                PSDUICommandDoDD4VViewPayroll, PSDUICommandDoDDSignup,
                                PSDUICommandDoDDVerify>(url);
    }
};

}  // namespace
}  // namespace Factories

Factories::IVelCommandFactory* GetVelCommandFactory() {
    static Factories::TamselVelCommandFactory factory;
    return &factory;
}
