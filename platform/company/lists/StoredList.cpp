#include "company/lists/StoredList.h"

#include "base/ProcessWide.h"

#include <standin/company/CompanyFile.h>

#include <algorithm>
#include <set>

namespace standin {
namespace {

struct Shared {
    ColumnTable<EdListRow> columns{{"name", &EdListRow::name}, {"is_hidden", &EdListRow::isHidden}};
};

template <class Number, class... Values>
Number NumberOrZero(std::string_view query, const Values&... values) {
    Sql row(query, values...);
    return row.Step() ? row.Get<Number>(0) : 0;
}

}  // namespace

/// Belongs to the open company, and empties the lists when that closes.
struct StoredList::Forgetter {
    ~Forgetter() {
        for (StoredList* list : lists) list->m_contents.reset();
    }

    std::set<StoredList*> lists;
};

StoredList::StoredList(const ListLayout& layout, ColumnNames columns)
    : m_layout(layout), m_table(layout.table), m_key(m_table + "_id"), m_columns(std::move(columns)) {}

const ColumnTable<EdListRow>& StoredList::SharedColumns() { return ProcessWide<Shared>().columns; }

void StoredList::LoadIfStale() {
    // The version is read before the rows, so a write in between is noticed the next time.
    const auto version = NumberOrZero<std::int64_t>("PRAGMA data_version");
    if (m_contents && m_contents->dataVersion == version) return;

    Contents contents{version, NumberOrZero<RecordNumber>("SELECT seq FROM sqlite_sequence WHERE name = ?",
                                                          m_layout.table)};
    const int firstField = 1 + static_cast<int>(SharedColumns().Columns().size());
    for (Sql from("SELECT " + m_key + ", " + m_columns.names + " FROM " + m_table); from.Step();) {
        const auto recNum = from.Get<RecordNumber>(0);
        std::unique_ptr<EdListRow> row = CopyRow(BlankRow());
        SharedColumns().Read(from, 1, *row);
        ReadFields(from, firstField, *row);
        contents.rows.emplace(recNum, std::move(row));
        contents.fileCount = std::max(contents.fileCount, recNum);
    }
    Connection::Current().Own<Forgetter>().lists.insert(this);
    m_contents = std::move(contents);
}

std::vector<std::string> StoredList::ColumnsRead() const {
    std::vector<std::string> columns{m_key};
    for (std::string_view names = m_columns.names; !names.empty();) {
        const std::size_t end = std::min(names.find(", "), names.size());
        columns.emplace_back(names.substr(0, end));
        names.remove_prefix(std::min(end + 2, names.size()));
    }
    return columns;
}

void StoredList::Refresh() {
    if (IsCompanyFileOpen()) Guarded([this] { LoadIfStale(); });
}

RecordNumber StoredList::GetFileCount() {
    Refresh();
    return m_contents ? m_contents->fileCount : 0;
}

const EdListRow* StoredList::Find(RecordNumber recNum) {
    if (recNum <= 0 || recNum == kNewRecordNumber) return nullptr;
    if (!m_contents || recNum > m_contents->fileCount) Refresh();
    if (!m_contents) return nullptr;
    const auto found = m_contents->rows.find(recNum);
    return found == m_contents->rows.end() ? nullptr : found->second.get();
}

RecordNumber StoredList::FindByName(const Util::TString& name) {
    Refresh();
    if (!m_contents) return 0;
    for (const auto& [recNum, row] : m_contents->rows)
        if (row->name.Length() == name.Length() && Util::EqualIgnoringCase(row->name, name)) return recNum;
    return 0;
}

std::vector<RecordNumber> StoredList::Select(EdListView view, HideType hide) {
    Refresh();
    if (!m_contents) return {};
    const auto& rows = m_contents->rows;
    std::vector<RecordNumber> selected;
    for (const auto& [recNum, row] : rows)
        if (IsInView(*row, view) && !(row->isHidden && hide == HideType::SkipHidden))
            selected.push_back(recNum);

    std::ranges::sort(selected, [&](RecordNumber left, RecordNumber right) {
        const bool byName = m_layout.order == ListOrder::ByName;
        const int order = byName ? Util::CompareStrings(rows.at(left)->name, rows.at(right)->name) : 0;
        return order != 0 ? order < 0 : left < right;
    });
    return selected;
}

bool StoredList::IsInUse(RecordNumber recNum) const {
    return !m_layout.usedBy || Sql(m_layout.usedBy, recNum).Step();
}

RecordNumber StoredList::Write(RecordNumber recNum, const EdListRow& row) {
    const bool isNew = recNum == kNewRecordNumber;
    const std::string names = " (" + m_columns.names + ") ";
    const std::string places = " (" + m_columns.places + ") ";

    SqlTransaction transaction;
    LoadIfStale();
    Sql statement(isNew ? "INSERT INTO " + m_table + names + "VALUES" + places
                        : "UPDATE " + m_table + " SET" + names + "=" + places + "WHERE " + m_key + " = ?");
    SharedColumns().Bind(statement, row);
    BindFields(statement, row);
    if (!isNew) statement.Bind(recNum);
    if (statement.Run() != 1) throw std::runtime_error("the list element does not exist");
    if (isNew) recNum = static_cast<RecordNumber>(Connection::Current().Database().getLastInsertRowid());
    transaction.Commit();

    m_contents->rows[recNum] = CopyRow(row);
    m_contents->fileCount = std::max(m_contents->fileCount, recNum);
    return recNum;
}

void StoredList::Erase(RecordNumber recNum) {
    SqlTransaction transaction;
    LoadIfStale();
    if (IsInUse(recNum)) throw std::runtime_error("the list element is in use");
    Sql("DELETE FROM " + m_table + " WHERE " + m_key + " = ?", recNum).Run();
    transaction.Commit();
    m_contents->rows.erase(recNum);
}

std::vector<CAbstractEdListElement::FieldText> StoredList::Describe(RecordNumber recNum,
                                                                    const EdListRow& row) const {
    std::vector<CAbstractEdListElement::FieldText> texts{{m_key.c_str(), ValueText(recNum)}};
    for (const auto& column : SharedColumns().Columns()) texts.push_back({column.name, column.text(row)});
    DescribeFields(row, texts);
    return texts;
}

}  // namespace standin
