/*
 * Offers the operations on whole lists that forms and other code call: refresh, lock, duplicate
 * search, deletion and change notices. A deletion passes the in-use check, a question to the user
 * and the locks before StoredList erases the row and NotifyListChange tells the receivers.
 */
#include "company/LockFile.h"
#include "company/lists/ListChange.h"
#include "company/lists/StoredList.h"

#include <standin/company/Lists.h>
#include <standin/forms/User.h>
#include <velquin/base/Notify.h>
#include <velquin/company/CName.h>
#include <velquin/forms/Messages.h>

using standin::LockFile;
using standin::LockId;
using standin::StoredList;

namespace {

constexpr const char* kSource = "edlist";

constexpr Util::TextId kIsInUse{6210, 1};
constexpr Util::TextId kIsLocked{6210, 2};
constexpr Util::TextId kAskToDelete{6210, 3};
constexpr Util::TextId kNotDeleted{6210, 4};

StoredList& ListOf(const CAbstractEdListElement& element) {
    return StoredList::Of(element.GetList()->GetType());
}

/// Answers false, for a refusal to return.
bool Refuse(Util::TextId why, const CAbstractEdListElement& element) {
    WarnMsgO(kSource, GetVelWinInstance(), why, {element.GetName()});
    return false;
}

}  // namespace

void EdListRefreshList(EdListTag* list) { StoredList::Of(list->GetType()).Refresh(); }

CLockBase EdListLockList(EdListTag* list, LockReturnInfoType* info) {
    CLockBase lock = LockFile::Acquire({LockId::Kind::List, list->GetType()}, info);
    // Refreshed under the lock, so that the caller's checks see what others wrote before it.
    if (lock.IsLocked()) EdListRefreshList(list);
    return lock;
}

bool EdListFindDuplicate(const CAbstractEdListElement& element, const Util::TString& name) {
    const RecordNumber found = ListOf(element).FindByName(name);
    // The element's own row does not count, so keeping its name is no duplicate; 0 means that no
    // row was found.
    return found != 0 && found != element.GetRecNum();
}

// A number without a row is announced as the New window. The host is only told; no window opens
// here.
void EdListDoEdit(EdListTag* list, RecordNumber element) {
    const CAbstractEdListElement edited(list->GetType(), element);
    const Util::TString window = edited.IsValid()
                                     ? "the Edit " + list->GetName() + " window for " + edited.GetName()
                                     : "the New " + list->GetName() + " window";
    standin::TellHostWouldOpen(window.c_str());
}

bool EdListCanDelete(const CAbstractEdListElement& element) {
    if (!element.IsValid()) return false;
    // Starts as in use, so a check that fails refuses the deletion.
    bool isInUse = true;
    standin::Guarded([&] { isInUse = ListOf(element).IsInUse(element.GetRecNum()); });
    return !isInUse || Refuse(kIsInUse, element);
}

bool EdListDoDelete(const CAbstractEdListElement& element) {
    if (!EdListCanDelete(element)) return false;
    // The question comes before the locks, so other users are not blocked while it waits for an
    // answer.
    if (!YesNoMsgO(kSource, GetVelWinInstance(), kAskToDelete, {element.GetName()})) return false;

    CAbstractEdListElement locked = element;
    const LockId use(LockId::Kind::ElementUse, element.GetList()->GetType(), element.GetRecNum());
    // The copy lives to the end of the function, so its write lock covers both Erase and the
    // notice. Another user's use lock also stops the deletion.
    if (!locked.AcquireWriteLock() || LockFile::IsHeldByAnother(use)) return Refuse(kIsLocked, element);
    if (standin::Guarded([&] { ListOf(element).Erase(element.GetRecNum()); }).Failed())
        return Refuse(kNotDeleted, element);
    standin::NotifyListChange(EdListChange::Deleted, locked);
    return true;
}

namespace standin {

void NotifyListChange(EdListChange change, const CAbstractEdListElement& element) {
    const EdListTag* list = element.GetList();
    const bool isEmployee =
        list->GetType() == EdListTypeType::Name && CName(element.GetRecNum()).GetType() == NameType::Employee;
    // Receivers get a handle of their own, which nothing that they do can destroy.
    const CAbstractEdListElement changed(list->GetType(), element.GetRecNum());
    // The notice points to a local handle, so receivers must not keep the pointer after the call.
    CNotify<CNotifyDataEdListElement>::NotifyAll({change, list, &changed, isEmployee});
}

// Turns a failed Save into an exception, so that work inside Guarded stops there and an
// uncommitted SqlTransaction around it is undone.
void SaveOrThrow(CAbstractEdListElement& element) {
    if (const Util::Status saved = element.Save(); saved.Failed())
        throw std::runtime_error("cannot save " + std::string(element.GetName().View()) + ": " +
                                 saved.Reason());
}

RecordNumber FindRecordNumber(EdListTypeType list, const Util::TString& name) {
    return StoredList::Of(list).FindByName(name);
}

}  // namespace standin
