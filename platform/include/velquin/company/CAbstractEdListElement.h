#pragma once

#include <velquin/company/EdList.h>

/// An element made with this record number is a new one. It gets its own number when it is saved.
inline constexpr RecordNumber kNewRecordNumber = 2147483646;

/// What the company file holds of one element.
struct EdListRow {
    virtual ~EdListRow() = default;

    Util::TString name;
    bool isHidden = false;
};

template <class Fields>
struct __attribute__((visibility("default"))) EdListRowOf final : EdListRow {
    Fields fields;
};

/// A handle on an element of a list: cheap to make and to copy, and it always reads what was last saved.
/// One that refers to no element is not valid and reads as blank.
///
/// Setters change only this handle until it is saved. A copy takes neither unsaved changes nor locks along.
class CAbstractEdListElement {
public:
    struct FieldText {
        const char* name;
        Util::TString text;
    };

    CAbstractEdListElement(EdListTypeType list, RecordNumber recNum) : m_list(list), m_recNum(recNum) {}
    CAbstractEdListElement(const CAbstractEdListElement& other)
        : CAbstractEdListElement(other.m_list, other.m_recNum) {}
    CAbstractEdListElement(CAbstractEdListElement&&) noexcept = default;
    CAbstractEdListElement& operator=(const CAbstractEdListElement& other) {
        return this == &other ? *this : *this = CAbstractEdListElement(other);
    }
    CAbstractEdListElement& operator=(CAbstractEdListElement&&) noexcept = default;
    ~CAbstractEdListElement() = default;

    RecordNumber GetRecNum() const { return m_recNum; }
    EdListTag* GetList() const { return EdListTypeToList(m_list); }
    bool IsValid() const;
    bool IsNotValid() const { return !IsValid(); }
    /// The element existed once.
    bool GetDeleted() const;

    Util::TString GetName() const { return Row().name; }
    bool GetIsHidden() const { return Row().isHidden; }
    void SetName(const Util::TString& name) { ChangeRow().name = name; }
    void SetIsHidden(bool hidden) { ChangeRow().isHidden = hidden; }

    /// The record number, the name and every other field, for dumps.
    std::vector<FieldText> DescribeFields() const;
    /// Appends a record of a data dump to the file for each element of the list, in list order.
    static void DumpAllElements(EdListTag* list, const Util::TString& path, std::int32_t flags);

    /// Keeps other users from changing the element, and takes in what they have saved. Lock first, then set.
    bool AcquireWriteLock(LockReturnInfoType* info = nullptr);
    void ReleaseWriteLock();
    /// Keeps other users from deleting the element.
    bool AcquireUseLock(LockReturnInfoType* info = nullptr);
    void ReleaseUseLock();

    /// Saves the changes and notifies, holding the write lock meanwhile. Fails when another user has that
    /// lock, when the element is gone, and when its name is empty or taken.
    Util::Status Save();
    Util::Status WriteToDisk() { return Save(); }
    /// Drops the changes.
    void ClearNeedsToBeWritten();

    friend bool operator==(const CAbstractEdListElement& left, const CAbstractEdListElement& right) {
        return left.m_list == right.m_list && left.m_recNum == right.m_recNum;
    }

protected:
    /// Good until the list is next read from the file: copy what you need.
    const EdListRow& Row() const;
    EdListRow& ChangeRow();

private:
    struct Editing {
        std::unique_ptr<EdListRow> draft;
        CLockBase writeLock;
        CLockBase useLock;
    };

    Editing& StartEditing();

    EdListTypeType m_list;
    RecordNumber m_recNum;
    std::unique_ptr<Editing> m_editing;
};

/// The base of the elements of one list, whose own data is a plain struct.
template <EdListTypeType List, class FieldsOfList>
class __attribute__((visibility("default"))) EdListElement : public CAbstractEdListElement {
public:
    using Fields = FieldsOfList;
    static constexpr EdListTypeType kList = List;

    EdListElement() : CAbstractEdListElement(List, 0) {}
    explicit EdListElement(RecordNumber recNum) : CAbstractEdListElement(List, recNum) {}

    /// For what has no setter of its own.
    Fields& Change() { return static_cast<EdListRowOf<Fields>&>(ChangeRow()).fields; }

protected:
    const Fields& Data() const { return static_cast<const EdListRowOf<Fields>&>(Row()).fields; }
};
