#pragma once

#include <velquin/base/TString.h>

// A constrictor is a named condition. A section of the application is closed to the user while one of the
// constrictors attached to it is not as the section wants it.

enum class AWellKnownID { StateRetirementReports = 85, PayChangeReports = 3137 };
using ASectionID = std::uint32_t;

/// The host's own constrictors.
enum class AConstrictor { NoCompanyOpen = 15 };
enum class AConstrictorSense { MustNotBeMet = 0, MustBeMet = 1 };
enum class AConstrictorDomain { Availability = 1 };

class AConstrictorManager {
public:
    /// A new constrictor is not met.
    void RegisterConstrictor(const Util::TString& name, const Util::TString& whenMet,
                             const Util::TString& whenNotMet, std::uint32_t* id);
    /// Changes nothing unless the name and the id belong together.
    void SetConstrictorState(const Util::TString& name, std::uint32_t id, bool isMet);
};

AConstrictorManager* GetVelConstrictorManager();

ASectionID FindSectionByWellKnownID(AWellKnownID id);
/// The section then wants the constrictor met. False when none of that name is registered.
bool SetConstrictor(ASectionID section, const Util::TString& name, AConstrictorDomain domain);
bool SetConstrictor(ASectionID section, AConstrictor constrictor, AConstrictorSense sense,
                    AConstrictorDomain domain);

/// The description of the first constrictor that closes the section; empty when it is open.
Util::TString WhySectionIsClosed(ASectionID section);
