/*
 * Gives a handle of list and record number access to its row in the StoredList, and lets it be
 * edited and saved. Reads go through Row, changes through the draft that ChangeRow makes, and Save
 * writes the whole draft under a write lock and then tells the listeners. Draft and locks live in
 * Editing, which is created on first need.
 */
#include "company/LockFile.h"
#include "company/lists/ListChange.h"
#include "company/lists/StoredList.h"

#include <velquin/base/LogFile.h>
#include <velquin/base/Xml.h>
#include <velquin/company/CAbstractEdListElement.h>

using standin::LockFile;
using standin::LockId;
using standin::StoredList;

bool CAbstractEdListElement::IsValid() const { return StoredList::Of(m_list).Find(m_recNum) != nullptr; }

// A number within the file count that has no row was deleted: with a count of 10, number 7 without
// a row is deleted, while 11 is merely invalid.
bool CAbstractEdListElement::GetDeleted() const {
    return m_recNum > 0 && !IsValid() && m_recNum <= GetList()->GetFileCount();
}

// The draft wins over the stored row, so an editor sees its own unsaved changes; without either,
// the list's blank row stands in.
const EdListRow& CAbstractEdListElement::Row() const {
    if (m_editing && m_editing->draft) return *m_editing->draft;
    StoredList& list = StoredList::Of(m_list);
    const EdListRow* row = list.Find(m_recNum);
    return row ? *row : list.BlankRow();
}

CAbstractEdListElement::Editing& CAbstractEdListElement::StartEditing() {
    if (!m_editing) m_editing = std::make_unique<Editing>();
    return *m_editing;
}

EdListRow& CAbstractEdListElement::ChangeRow() {
    Editing& editing = StartEditing();
    if (!editing.draft) {
        // The whole row is saved, so it must not start from what another user has since replaced.
        StoredList& list = StoredList::Of(m_list);
        list.Refresh();
        editing.draft = list.CopyRow(Row());
    }
    return *editing.draft;
}

std::vector<CAbstractEdListElement::FieldText> CAbstractEdListElement::DescribeFields() const {
    return StoredList::Of(m_list).Describe(m_recNum, Row());
}

void CAbstractEdListElement::DumpAllElements(EdListTag* list, const Util::TString& path,
                                             std::int32_t /*flags*/) {
    if (!list) return;
    for (const RecordNumber recNum : list->Select()) {
        std::vector<Util::XmlField> fields;
        for (const FieldText& field : CAbstractEdListElement(list->GetType(), recNum).DescribeFields())
            fields.push_back({field.name, field.text});
        DumpToFile(path, Util::XmlRecord("Element", fields));
    }
}

bool CAbstractEdListElement::AcquireWriteLock(LockReturnInfoType* info) {
    CLockBase& lock = StartEditing().writeLock;
    // Nobody else knows of a new element: what they must be kept from is adding the same one.
    lock = m_recNum == kNewRecordNumber
               ? LockFile::Acquire({LockId::Kind::List, m_list}, info)
               : LockFile::Acquire({LockId::Kind::ElementWrite, m_list, m_recNum}, info);
    // Rows read before the lock was granted may be out of date, so the list is refreshed once it
    // is held.
    if (lock.IsLocked()) StoredList::Of(m_list).Refresh();
    return lock.IsLocked();
}

bool CAbstractEdListElement::AcquireUseLock(LockReturnInfoType* info) {
    CLockBase& lock = StartEditing().useLock;
    lock = LockFile::Acquire({LockId::Kind::ElementUse, m_list, m_recNum}, info);
    return lock.IsLocked();
}

void CAbstractEdListElement::ReleaseWriteLock() {
    if (m_editing) m_editing->writeLock.Unlock();
}

void CAbstractEdListElement::ReleaseUseLock() {
    if (m_editing) m_editing->useLock.Unlock();
}

// Drops the draft, so Row shows the stored row again; locks stay held.
void CAbstractEdListElement::ClearNeedsToBeWritten() {
    if (m_editing) m_editing->draft.reset();
}

Util::Status CAbstractEdListElement::Save() {
    CAbstractEdListElement locked = *this;
    if (!locked.AcquireWriteLock()) return Util::Status::Failure("it cannot be locked", E_ACCESSDENIED);
    // Called after the lock, so that a draft first made here copies the refreshed row.
    const EdListRow& row = ChangeRow();
    if (row.name.IsEmpty()) return Util::Status::Failure("it has no name", E_INVALIDARG);

    // Decided before Write, whose result replaces kNewRecordNumber in m_recNum.
    const EdListChange change = m_recNum == kNewRecordNumber ? EdListChange::Added : EdListChange::Modified;
    Util::Status saved = standin::Guarded([&] { m_recNum = StoredList::Of(m_list).Write(m_recNum, row); });
    if (saved.Failed()) return saved;
    // Reached only on success: a failed write keeps the draft for another try.
    ClearNeedsToBeWritten();
    standin::NotifyListChange(change, *this);
    return {};
}
