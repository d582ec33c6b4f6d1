/*
 * Moves headers and lines between the database and memory. The column walks of Columns.h drive
 * everything: one visitor collects names for the SQL text, another reads values by position and a
 * third binds them, so text and values agree as long as they come from the same walk. Reading a
 * source line also fetches its header, where the check state is stored. Ids come from a shared
 * counter, and rows are inserted or deleted a whole transaction at a time. Failures travel as
 * exceptions, which callers turn into a status.
 */
#include "company/transactions/Rows.h"

#include "company/ColumnsRead.h"
#include "company/Sql.h"

#include <algorithm>
#include <limits>

namespace standin {
namespace {

using Detail = TCritType::Detail;

/// The columns that a walk visits, as the parts of a statement.
struct ColumnList {
    // Runs the walk once with a visitor that ignores the values, so an empty header or line is
    // enough to walk over.
    template <class Walk>
    explicit ColumnList(Walk walk) {
        walk([this](const char* column, const auto& /*value*/) {
            const std::string comma = names.empty() ? "" : ", ";
            names += comma + column;
            parameters += comma + "?";
        });
    }
    std::string Select(const std::string& table) const { return "SELECT " + names + " FROM " + table; }
    std::string Insert(const std::string& table) const {
        return "INSERT INTO " + table + " (" + names + ") VALUES (" + parameters + ")";
    }

    std::string names;
    std::string parameters;
};

ColumnList HeaderColumns(const Family& family) {
    const HeaderRow header;
    return ColumnList([&](auto visit) { VisitHeaderColumns(family, header, visit); });
}

ColumnList LineColumns(const Family& family, Detail detail = Detail::Everything) {
    const TargetData line;
    return ColumnList([&](auto visit) { VisitLineColumns(family, detail, line, visit); });
}

/// The statements that run once for each transaction or line, put together once.
struct Statements {
    explicit Statements(const Family& family)
        : selectHeader(HeaderColumns(family).Select(family.headerTable) + " WHERE transaction_id = ?"),
          selectLine(LineColumns(family).Select(family.lineTable) + " WHERE target_id = ?"),
          selectLines(LineColumns(family).Select(family.lineTable) + " WHERE transaction_id = ?"),
          insertHeader(HeaderColumns(family).Insert(family.headerTable)),
          insertLine(LineColumns(family).Insert(family.lineTable)) {}

    std::string selectHeader;
    std::string selectLine;
    std::string selectLines;
    std::string insertHeader;
    std::string insertLine;
};

/// The column names of a walk.
template <class Walk>
std::vector<std::string> NamesOf(Walk walk) {
    std::vector<std::string> names;
    walk([&](const char* column, const auto& /*value*/) { names.emplace_back(column); });
    return names;
}

// The family must be an element of kFamilies itself, not a copy, because its address gives the
// index. The array is left allocated on purpose of lifetime: the texts stay usable while other
// statics are destroyed.
const Statements& StatementsOf(const Family& family) {
    static const auto* const all = new std::array{Statements(kFamilies[0]), Statements(kFamilies[1])};
    return all->at(&family - kFamilies.data());
}

/// A visitor that fills the values from the current row.
auto ReadingFrom(Sql& row) {
    // The column counter starts at 0 for each visitor, so every row needs a new one.
    return [&row, column = 0]<class Value>(const char* /*name*/, Value& value) mutable {
        value = row.Get<Value>(column++);
    };
}

/// A visitor that binds the values. A reference to nothing and an empty text become NULL.
auto BindingTo(Sql& statement) {
    return [&statement]<class Value>(const char* /*name*/, const Value& value) {
        // Other types keep their zero: an amount of 0 is stored as 0, while an account of 0 is
        // stored as NULL. Queries for a missing account must therefore test for NULL, as
        // NextCheckNumber does.
        constexpr bool kCanBeNothing = std::is_same_v<Value, RecordNumber> ||
                                       std::is_same_v<Value, TransPtrType> ||
                                       std::is_same_v<Value, Util::TString>;
        if constexpr (kCanBeNothing) {
            if (value == Value()) return statement.BindNull();
        }
        statement.Bind(value);
    };
}

void FillLine(const Family& family, Detail detail, Sql& row, TargetData& line) {
    VisitLineColumns(family, detail, line, ReadingFrom(row));
    // The walk skips this field for paychecks, whose effective date is the transaction date.
    if (family.IsPaychecks()) line.effectiveDate = line.date;
    // The check state is a header column, so a source line costs one more query. Other lines are
    // reset, because StreamFamily fills the same object again and would otherwise carry over the
    // last source's state. With fewer details than Everything, isSource is not read and this query
    // is not made.
    line.check =
        line.isSource ? ReadHeader(family, line.transactionId).value_or(HeaderRow()).check : CheckState();
}

TargType LineOf(const Family& family, Sql& row) {
    TargType line;
    FillLine(family, Detail::Everything, row, line.Data());
    return line;
}

void StreamFamily(const Family& family, const TCritType& criteria, TransPtrType after,
                  const LineVisitor& visit) {
    const bool byEffectiveDate = criteria.dateKind == TCritType::DateKind::PayrollEffectiveDate;
    // Both ends of the range are inclusive, and a zero date at either end is replaced by a bound
    // that leaves that end open.
    Sql row(LineColumns(family, criteria.detail).Select(family.lineTable) + " WHERE " +
                (byEffectiveDate ? family.effectiveDateColumn : "transaction_date") +
                " BETWEEN ? AND ? AND target_id > ? ORDER BY target_id",
            criteria.from.IsZero() ? CreateDate(1, 1, 1) : criteria.from,
            criteria.to.IsZero() ? HighDate() : criteria.to, after);
    // One object serves for all rows, so a visitor that wants to keep a line has to copy it.
    TargType line;
    while (row.Step()) {
        // Column 0 is the payroll item, so unwanted lines are dropped before the rest of their
        // columns is read.
        if (!criteria.SelectsPayItem(row.Get<RecordNumber>(0))) continue;
        FillLine(family, criteria.detail, row, line.Data());
        // A family covers several views, and the SQL does not tell them apart.
        if (criteria.views.Has(line.GetViewType())) visit(line);
    }
}

/// The query of the highest id that a transaction or a line has, or that a row names as one: the lines of a
/// damaged transaction whose header is gone, the e-file history of a deleted check.
std::string HighestIdInUse() {
    std::string highest = "SELECT max(0";
    const auto add = [&highest](const std::string& table, const std::string& column) {
        // An empty table has a NULL maximum, and SQLite's max over several arguments is NULL as
        // soon as one of them is, so each part falls back to 0.
        highest += ", coalesce((SELECT max(" + column + ") FROM " + table + "), 0)";
    };
    for (const Family& family : kFamilies) {
        add(family.headerTable, "transaction_id");
        add(family.lineTable, "target_id");
        add(family.lineTable, "transaction_id");
    }
    add("es_direct_deposit", "direct_deposit_abm_id");
    add("efile_history", "transaction_id");
    return highest + ")";
}

void InsertDirectDeposits(const TransTag& paycheck) {
    const RecordNumber depositItem = CCPayItem::FindSpecialPayItem(SpecialPayItem::DirectDeposit).GetRecNum();
    // Lines without a payroll item also hold 0 and would match below if the company has no deposit
    // item.
    if (depositItem == 0) return;
    for (const TargType& line : paycheck.Targets()) {
        if (line.Data().payItem != depositItem) continue;
        // The deposit line carries the net pay as a negative amount: for -800 on the line, 800 is
        // stored.
        Sql("INSERT INTO es_direct_deposit VALUES (?, ?)", line.GetRecNum(), BalNegate(line.GetAmount()))
            .Run();
    }
}

}  // namespace

// Uses the same walks as the statements, with every detail, so a column added to a walk shows up
// here as well.
std::vector<TableColumns> TransactionColumnsRead() {
    std::vector<TableColumns> read;
    for (const Family& family : kFamilies) {
        const HeaderRow header;
        const TargetData line;
        read.push_back(
            {family.headerTable, NamesOf([&](auto visit) { VisitHeaderColumns(family, header, visit); })});
        read.push_back({family.lineTable, NamesOf([&](auto visit) {
                            VisitLineColumns(family, Detail::Everything, line, visit);
                        })});
    }
    return read;
}

std::optional<HeaderRow> ReadHeader(const Family& family, TransPtrType transaction) {
    Sql row(StatementsOf(family).selectHeader, transaction);
    if (!row.Step()) return std::nullopt;
    HeaderRow header;
    VisitHeaderColumns(family, header, ReadingFrom(row));
    return header;
}

std::optional<TargType> ReadLine(const Family& family, TransPtrType line) {
    Sql row(StatementsOf(family).selectLine, line);
    return row.Step() ? std::optional(LineOf(family, row)) : std::nullopt;
}

// The rows come in no promised order; TransTag::ReadTrans sorts them along their chain.
std::vector<TargType> ReadLinesOf(const Family& family, TransPtrType transaction) {
    std::vector<TargType> lines;
    for (Sql row(StatementsOf(family).selectLines, transaction); row.Step();)
        lines.push_back(LineOf(family, row));
    return lines;
}

// Families are read one after the other, so ids rise within a family but may fall back when the
// next one starts.
void StreamLines(const TCritType& criteria, TransPtrType after, const LineVisitor& visit) {
    for (const Family& family : kFamilies)
        if (criteria.views.Overlaps(family.views)) StreamFamily(family, criteria, after, visit);
}

// Reserves consecutive ids. With the counter at 120, the highest id in use at 125 and a count of
// 3, the counter becomes 128 and the answer is 126. Reading and updating are separate statements,
// so the caller's database transaction has to hold them together.
TransPtrType TakeIds(std::size_t count) {
    if (count == 0) return 0;
    Sql counter("SELECT last_id FROM es_id_sequence");
    if (!counter.Step()) throw std::runtime_error("The company file has lost its transaction counter.");
    // Another program may have set the counter back, so the new ids also go above every id in use.
    static const std::string kHighestInUse = HighestIdInUse();
    Sql inUse(kHighestInUse);
    inUse.Step();
    const std::int64_t last = std::max(counter.Get<std::int64_t>(0), inUse.Get<std::int64_t>(0));
    // Embedded SQL reads an id into a signed 32-bit host variable, so no id may be larger than that holds.
    constexpr std::int64_t kLargest = std::numeric_limits<std::int32_t>::max();
    // The last id handed out may equal the limit, since last + count is what must not pass it.
    if (last > kLargest - static_cast<std::int64_t>(count))
        throw std::runtime_error("The company file has no ids left for new transactions.");
    Sql("UPDATE es_id_sequence SET last_id = ?", last + static_cast<std::int64_t>(count)).Run();
    return static_cast<TransPtrType>(last + 1);
}

// Expects ids, chain and repeated fields to be set already, as AssignIds and Link do. The header
// row takes its first target, account, period end and check state from the source line.
void InsertRows(const Family& family, const TransTag& transaction) {
    const TargetData& source = transaction.Source().Data();
    const HeaderRow header{transaction.GetMaster().Data(), source.id, source.account, source.thruDate,
                           source.check};
    Sql insertHeader(StatementsOf(family).insertHeader);
    VisitHeaderColumns(family, header, BindingTo(insertHeader));
    insertHeader.Run();

    for (const TargType& line : transaction.Targets()) {
        Sql insertLine(StatementsOf(family).insertLine);
        VisitLineColumns(family, Detail::Everything, line.Data(), BindingTo(insertLine));
        insertLine.Run();
    }
    if (family.IsPaychecks()) InsertDirectDeposits(transaction);
}

void DeleteRows(const Family& family, TransPtrType transaction) {
    for (const std::string table : {family.headerTable, family.lineTable}) {
        const std::string itsRows = " FROM " + table + " WHERE transaction_id = ?";
        // The deposits have to go first, because the subquery finds them through the rows that the
        // next statement deletes.
        if (family.IsPaychecks())
            Sql("DELETE FROM es_direct_deposit WHERE direct_deposit_abm_id IN (SELECT abm_id" + itsRows + ")",
                transaction)
                .Run();
        Sql("DELETE" + itsRows, transaction).Run();
    }
}

}  // namespace standin
