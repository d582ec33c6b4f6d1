/*
 * Stores users with their denials in the company file, logs one in, and answers what that user may
 * do. Rights are kept as denials: a row in user_denied_action or user_denied_record forbids, and a
 * missing row permits. LogIn puts the user into the Login that the open connection owns,
 * GetCurrentUser reads it back, and IsDenied binds that user's number ahead of the other query
 * values. PasswordAvailable adds the closing date to the permission check.
 */
#include "base/ProcessWide.h"
#include "company/LockFile.h"
#include "company/Sql.h"

#include <standin/company/CompanyFile.h>
#include <standin/company/Preferences.h>
#include <standin/company/Users.h>
#include <velquin/company/DLPEngine.h>
#include <velquin/forms/Messages.h>

using standin::Sql;

namespace {

constexpr const char* kSource = "users";
constexpr std::int16_t kAdministratorId = 1;

constexpr Util::TextId kNotPermitted{6220, 1};
constexpr Util::TextId kBooksAreClosed{6220, 2};
constexpr Util::TextId kAskToChangeClosedBooks{6220, 3};

// Until LogIn replaces it, the user is the administrator, number 1.
struct Login {
    CUser user{kAdministratorId, "Admin", false};
};

/// Whether the query, whose first parameter is the user, finds a denial. What cannot be read is denied.
template <class... Values>
bool IsDenied(std::string_view query, const Values&... values) {
    // The answer starts as a denial, so a closed company file or a query that throws inside
    // Guarded leaves it true.
    bool isDenied = true;
    if (standin::IsCompanyFileOpen())
        standin::Guarded([&] { isDenied = Sql(query, GetCurrentUser().GetUserID(), values...).Step(); });
    return isDenied;
}

}  // namespace

namespace standin {

Util::Status AddUser(const Util::TString& name, const UserRights& rights) {
    return Guarded([&] {
        SqlTransaction transaction;
        Sql("INSERT INTO user (name, is_accountant) VALUES (?, ?)", name, rights.isAccountant).Run();
        // The new number is read before the loops, because their own inserts on this connection
        // can change what getLastInsertRowid gives.
        const std::int64_t id = Connection::Current().Database().getLastInsertRowid();
        for (const auto& [feature, action] : rights.deniedActions)
            Sql("REPLACE INTO user_denied_action VALUES (?, ?, ?)", id, feature, action).Run();
        for (const CAbstractEdListElement& element : rights.deniedRecords)
            Sql("REPLACE INTO user_denied_record VALUES (?, ?, ?)", id, element.GetList()->GetType(),
                element.GetRecNum())
                .Run();
        // A throw before this line undoes the user row too, so no user is left with only some of
        // the denials.
        transaction.Commit();
    });
}

Util::Status LogIn(const Util::TString& name) {
    return Guarded([&] {
        Sql row("SELECT user_id, name, is_accountant FROM user WHERE name = ?", name);
        // Throwing here, before Login is touched, keeps the earlier user logged in when the name
        // is unknown.
        if (!row.Step()) throw std::runtime_error("the company has no user " + Util::AnsiToUtf8(name.View()));
        Connection::Current().Own<Login>().user =
            CUser(row.Get<std::int16_t>(0), row.Get<Util::TString>(1), row.Get<bool>(2));
    });
}

}  // namespace standin

CUser GetCurrentUser() {
    return standin::IsCompanyFileOpen() ? standin::Connection::Current().Own<Login>().user : CUser();
}

bool CurrentUserIsAdminUser() { return GetCurrentUser().GetUserID() == kAdministratorId; }

bool MultiUserMode() {
    return standin::ReadPreferences().isMultiUser ||
           standin::LockFile::IsHeldByAnother(standin::LockId::Kind::Presence);
}

bool FeaturePermissionAvailable(ProgramFeature feature, UserAction action, OnRefusal onRefusal) {
    const bool isDenied = IsDenied(
        "SELECT 1 FROM user_denied_action WHERE user_id = ? AND feature = ? AND action = ?", feature, action);
    if (isDenied && onRefusal == OnRefusal::TellUser) WarnMsgO(kSource, GetVelWinInstance(), kNotPermitted);
    return !isDenied;
}

// Permission comes first, then the closing date, which itself counts as closed: with books closed
// through 31 March, an entry of 31 March is held back and one of 1 April passes. The administrator
// may go on after a yes, others are refused.
bool PasswordAvailable(ProgramFeature feature, UserAction action, DateType32 date) {
    if (!FeaturePermissionAvailable(feature, action, OnRefusal::TellUser)) return false;
    const DateType32 closingDate = standin::ReadPreferences().closingDate;
    if (closingDate.IsZero() || date > closingDate) return true;

    const Util::TString through = DateToString(closingDate, YearFormat::Long);
    if (!CurrentUserIsAdminUser()) {
        WarnMsgO(kSource, GetVelWinInstance(), kBooksAreClosed, {through});
        return false;
    }
    return YesNoMsgO(kSource, GetVelWinInstance(), kAskToChangeClosedBooks, {through});
}

Util::Status ApproveLaunchFeature(ProgramFeature feature, UserAction action) {
    if (FeaturePermissionAvailable(feature, action, OnRefusal::TellUser)) return {};
    return Util::Status::Failure("the user lacks the permission", E_ACCESSDENIED);
}

// True if at least one record of this list is denied, and also when the query cannot be run.
bool DLPEngine::ISDLPApplicableForType(EdListTypeType list) {
    return IsDenied("SELECT 1 FROM user_denied_record WHERE user_id = ? AND list_type = ?", list);
}

const DLPEngine* DLPEngine::getInstance() {
    return standin::IsCompanyFileOpen() ? &standin::ProcessWide<DLPEngine>() : nullptr;
}

bool DLPEngine::IsAccessAllowed(EdListTypeType list, RecordNumber element) const {
    return !IsDenied(
        "SELECT 1 FROM user_denied_record WHERE user_id = ? AND list_type = ? AND record_number = ?", list,
        element);
}
