/*
 * Keeps the user that the process acts for and signs feature locks with that name. Each
 * AnInternalUserActive puts its user in front and its destructor restores the one before, so these
 * scopes must end in reverse order. Outside any scope the current user's name is taken.
 */
#include "base/ProcessWide.h"
#include "company/LockFile.h"

#include <velquin/company/Locks.h>
#include <velquin/company/Users.h>

namespace {

const AnInternalUserID*& ActiveUser() { return standin::ProcessWide<const AnInternalUserID*>(); }

}  // namespace

AnInternalUserActive::AnInternalUserActive(const Util::TString& name)
    : m_user(name), m_previous(std::exchange(ActiveUser(), &m_user)) {}

AnInternalUserActive::~AnInternalUserActive() { ActiveUser() = m_previous; }

AnInternalUserID AnInternalUserActive::CurrentUser() {
    return ActiveUser() ? *ActiveUser() : AnInternalUserID(GetCurrentUser().GetName());
}

bool CFeatureLock::AcquireLock(LockReturnInfoType& info, LockedFeature feature) {
    const Util::TString user = AnInternalUserActive::CurrentUser().MyName();
    CLockBase::operator=(standin::LockFile::AcquireFeature(feature, user, info));
    return IsLocked();
}
