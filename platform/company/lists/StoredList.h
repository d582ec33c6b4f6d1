#pragma once

#include "company/ColumnTable.h"

#include <velquin/company/CAbstractEdListElement.h>

#include <optional>
#include <unordered_map>

namespace standin {

enum class ListOrder { AsAdded, ByName };

struct ListLayout {
    EdListTypeType type;
    const char* name;
    /// Its key column is named after it, with "_id".
    const char* table;
    ListOrder order = ListOrder::AsAdded;
    /// Selects a row when the element given as its parameter is in use. The elements of a list without
    /// such a query may be on transactions, and are never deleted.
    const char* usedBy = nullptr;
};

/// A list of the company file, and the rows that were read of it. Writing throws; reading logs a failure.
class StoredList : public EdListTag {
public:
    static StoredList& Of(EdListTypeType type) { return static_cast<StoredList&>(*EdListTypeToList(type)); }

    EdListTypeType GetType() const override { return m_layout.type; }
    Util::TString GetName() const override { return m_layout.name; }
    RecordNumber GetFileCount() override;
    std::vector<RecordNumber> Select(EdListView view, HideType hide) override;

    /// Reads the list again when another process has written to the company file.
    void Refresh();
    /// Null when there is no such element.
    const EdListRow* Find(RecordNumber recNum);
    RecordNumber FindByName(const Util::TString& name);
    bool IsInUse(RecordNumber recNum) const;

    /// Answers the record number, which is a new one for kNewRecordNumber.
    RecordNumber Write(RecordNumber recNum, const EdListRow& row);
    void Erase(RecordNumber recNum);

    virtual const EdListRow& BlankRow() const = 0;
    virtual std::unique_ptr<EdListRow> CopyRow(const EdListRow& row) const = 0;
    std::vector<CAbstractEdListElement::FieldText> Describe(RecordNumber recNum, const EdListRow& row) const;

    const std::string& Table() const { return m_table; }
    /// The key first.
    std::vector<std::string> ColumnsRead() const;

protected:
    /// `columns` start with SharedColumns.
    StoredList(const ListLayout& layout, ColumnNames columns);
    static const ColumnTable<EdListRow>& SharedColumns();

private:
    struct Contents {
        std::int64_t dataVersion = 0;
        RecordNumber fileCount = 0;
        std::unordered_map<RecordNumber, std::unique_ptr<EdListRow>> rows;
    };
    struct Forgetter;

    virtual void ReadFields(Sql& from, int firstColumn, EdListRow& row) const = 0;
    virtual void BindFields(Sql& statement, const EdListRow& row) const = 0;
    virtual void DescribeFields(const EdListRow& row,
                                std::vector<CAbstractEdListElement::FieldText>& texts) const = 0;
    virtual bool IsInView(const EdListRow& row, EdListView view) const = 0;

    void LoadIfStale();

    ListLayout m_layout;
    std::string m_table;
    std::string m_key;
    ColumnNames m_columns;
    std::optional<Contents> m_contents;
};

/// The list whose elements hold these fields.
template <class Fields>
class StoredListOf final : public StoredList {
public:
    using ViewTest = bool (*)(const Fields&, EdListView);

    StoredListOf(const ListLayout& layout, ColumnTable<Fields> columns, ViewTest isInView = nullptr)
        : StoredList(layout, columns.Names(SharedColumns().Names())),
          m_fieldColumns(std::move(columns)),
          m_isInView(isInView) {}

    const EdListRow& BlankRow() const override { return m_blank; }
    std::unique_ptr<EdListRow> CopyRow(const EdListRow& row) const override {
        return std::make_unique<Row>(static_cast<const Row&>(row));
    }

private:
    using Row = EdListRowOf<Fields>;
    static const Fields& FieldsOf(const EdListRow& row) { return static_cast<const Row&>(row).fields; }

    void ReadFields(Sql& from, int firstColumn, EdListRow& row) const override {
        m_fieldColumns.Read(from, firstColumn, static_cast<Row&>(row).fields);
    }
    void BindFields(Sql& statement, const EdListRow& row) const override {
        m_fieldColumns.Bind(statement, FieldsOf(row));
    }
    void DescribeFields(const EdListRow& row,
                        std::vector<CAbstractEdListElement::FieldText>& texts) const override {
        for (const auto& column : m_fieldColumns.Columns())
            texts.push_back({column.name, column.text(FieldsOf(row))});
    }
    bool IsInView(const EdListRow& row, EdListView view) const override {
        return view == EdListView::All || (m_isInView && m_isInView(FieldsOf(row), view));
    }

    ColumnTable<Fields> m_fieldColumns;
    ViewTest m_isInView;
    Row m_blank;
};

}  // namespace standin
