#pragma once

#include <velquin/company/CAbstractEdListElement.h>
#include <velquin/company/Users.h>

namespace standin {

struct Permission {
    ProgramFeature feature;
    UserAction action;
};

/// A user may do and see everything but what is listed here.
struct UserRights {
    bool isAccountant = false;
    std::vector<Permission> deniedActions = {};
    std::vector<CAbstractEdListElement> deniedRecords = {};
};

Util::Status AddUser(const Util::TString& name, const UserRights& rights = {});

/// A company opens with its administrator logged in. Fails for a name that is no user of the company.
Util::Status LogIn(const Util::TString& name);

}  // namespace standin
