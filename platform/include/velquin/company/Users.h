#pragma once

#include <velquin/base/Date.h>

/// A user of the company file.
class CUser {
public:
    CUser() = default;
    CUser(std::int16_t id, Util::TString name, bool isAccountant)
        : m_id(id), m_name(std::move(name)), m_isAccountant(isAccountant) {}

    std::int16_t GetUserID() const { return m_id; }
    const Util::TString& GetName() const { return m_name; }
    bool IsAccountant() const { return m_isAccountant; }

private:
    std::int16_t m_id = 0;
    Util::TString m_name;
    bool m_isAccountant = false;
};

/// User 0, who may do nothing, while no company is open.
CUser GetCurrentUser();
bool CurrentUserIsAdminUser();
inline bool IsActiveAccountantUser() { return GetCurrentUser().IsAccountant(); }

/// The company is set up for several users, or another process has it open right now.
bool MultiUserMode();

enum class ProgramFeature { PayLiabilities = 33, Paychecks = 34, LiabilityChecks = 35, PayEmployees = 41 };
enum class UserAction { Open = 0, Create = 1, Print = 5 };
enum class OnRefusal { KeepQuiet, TellUser };

bool FeaturePermissionAvailable(ProgramFeature feature, UserAction action, OnRefusal onRefusal);

/// Whether the user may do this in the books of that date, and tells the user when not. Books that are
/// closed are open to the administrator alone, who is asked first.
bool PasswordAvailable(ProgramFeature feature, UserAction action, DateType32 date);

/// Fails, and tells the user, when the user may not do this.
Util::Status ApproveLaunchFeature(ProgramFeature feature, UserAction action);
