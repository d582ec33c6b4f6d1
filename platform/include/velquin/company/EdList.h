#pragma once

// The company's lists ("edit lists"). A list is read once and kept; it catches up with other users when
// it is walked, refreshed or locked, and when it is asked for an element newer than any it knows.

#include <velquin/company/Locks.h>
#include <velquin/company/RecordNumber.h>

#include <vector>

class CAbstractEdListElement;

namespace VelEnumerations {
enum class EdListTypeType : std::int32_t {
    Account = 1,
    Name = 2,
    Class = 4,
    PayItem = 18,
    WorkersCompCode = 27,
    PaymentTemplate = 29,
    PaySchedule = 31,
};
}  // namespace VelEnumerations
using VelEnumerations::EdListTypeType;

/// A part of a list. What a number means depends on the list.
enum class EdListView { All = 0, BankAccounts = 1, Customers = 1, Vendors = 2, Employees = 3 };
enum class HideType { IncludeHidden = 0, SkipHidden = 1 };

inline constexpr std::size_t kLongestElementName = 50;

/// The handle of a list. It lives as long as the process, and is empty while no company is open.
class EdListTag {
public:
    virtual ~EdListTag() = default;

    virtual EdListTypeType GetType() const = 0;
    /// As in "Payroll Item".
    virtual Util::TString GetName() const = 0;
    /// No element has a higher record number.
    virtual RecordNumber GetFileCount() = 0;
    /// In list order: names and workers' compensation codes alphabetically, all else as it was added.
    virtual std::vector<RecordNumber> Select(EdListView view = EdListView::All,
                                             HideType hide = HideType::IncludeHidden) = 0;
};

/// Null for a number that is no list.
EdListTag* EdListTypeToList(EdListTypeType type);
inline EdListTag* GetNameListPtr() { return EdListTypeToList(EdListTypeType::Name); }
inline EdListTag* GetPayItemListPtr() { return EdListTypeToList(EdListTypeType::PayItem); }
inline EdListTag* GetPaymentTemplateListPtr() { return EdListTypeToList(EdListTypeType::PaymentTemplate); }
inline EdListTag* GetPayScheduleListPtr() { return EdListTypeToList(EdListTypeType::PaySchedule); }

/// Takes in what other users have saved. Sends no notification.
void EdListRefreshList(EdListTag* list);

/// Keeps other users from adding to the list, until the answer is released or destroyed.
[[nodiscard]] CLockBase EdListLockList(EdListTag* list, LockReturnInfoType* info = nullptr);

/// Whether another element of the same list has this name, ignoring case.
bool EdListFindDuplicate(const CAbstractEdListElement& element, const Util::TString& name);

/// Opens the host's editor on an element, or on a new one for record number 0.
void EdListDoEdit(EdListTag* list, RecordNumber element = 0);
/// False, after telling the user why, when the element is in use.
bool EdListCanDelete(const CAbstractEdListElement& element);
/// Asks the user first. Answers whether the element was deleted.
bool EdListDoDelete(const CAbstractEdListElement& element);

enum class EdListChange { Modified = 0, Added = 1, Deleted = 2 };

/// Notification: this process has saved or deleted a list element.
struct CNotifyDataEdListElement {
    EdListChange change = EdListChange::Modified;
    const EdListTag* list = nullptr;
    const CAbstractEdListElement* element = nullptr;
    bool isEmployee = false;
};
