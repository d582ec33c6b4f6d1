#include "base/ProcessWide.h"

#include <standin/company/CompanyFile.h>
#include <velquin/base/Strings.h>
#include <velquin/forms/Constrictors.h>

#include <functional>
#include <map>
#include <vector>

namespace {

constexpr Util::TextId kNoCompanyOpen{7410, 1};
constexpr Util::TextId kCompanyOpen{7410, 2};

struct Constrictor {
    std::uint32_t id = 0;
    Util::TString whenNotMet;
    bool isMet = false;
};

/// Answers why it closes its section, or nothing.
using Attachment = std::function<Util::TString()>;

struct Constrictors {
    AConstrictorManager manager;
    std::map<Util::TString, Constrictor> byName;
    std::map<ASectionID, std::vector<Attachment>> bySection;
};

Constrictors& All() { return standin::ProcessWide<Constrictors>(); }

}  // namespace

void AConstrictorManager::RegisterConstrictor(const Util::TString& name, const Util::TString& /*whenMet*/,
                                              const Util::TString& whenNotMet, std::uint32_t* id) {
    const Constrictor added{static_cast<std::uint32_t>(All().byName.size() + 1), whenNotMet};
    *id = All().byName.try_emplace(name, added).first->second.id;
}

void AConstrictorManager::SetConstrictorState(const Util::TString& name, std::uint32_t id, bool isMet) {
    const auto found = All().byName.find(name);
    if (found != All().byName.end() && found->second.id == id) found->second.isMet = isMet;
}

AConstrictorManager* GetVelConstrictorManager() { return &All().manager; }

ASectionID FindSectionByWellKnownID(AWellKnownID id) { return static_cast<ASectionID>(id); }

bool SetConstrictor(ASectionID section, const Util::TString& name, AConstrictorDomain /*domain*/) {
    const auto found = All().byName.find(name);
    if (found == All().byName.end()) return false;
    All().bySection[section].emplace_back(
        [&constrictor = found->second] { return constrictor.isMet ? "" : constrictor.whenNotMet; });
    return true;
}

bool SetConstrictor(ASectionID section, AConstrictor constrictor, AConstrictorSense sense,
                    AConstrictorDomain /*domain*/) {
    if (constrictor != AConstrictor::NoCompanyOpen) return false;
    All().bySection[section].emplace_back([sense]() -> Util::TString {
        const bool isMet = !standin::IsCompanyFileOpen();
        if (isMet == (sense == AConstrictorSense::MustBeMet)) return {};
        return Util::LoadText(GetVelWinInstance(), isMet ? kNoCompanyOpen : kCompanyOpen);
    });
    return true;
}

Util::TString WhySectionIsClosed(ASectionID section) {
    for (const Attachment& attachment : All().bySection[section])
        if (Util::TString reason = attachment(); !reason.IsEmpty()) return reason;
    return {};
}
