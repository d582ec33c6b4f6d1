#include "reports/Layouts.h"
#include "reports/Texts.h"

#include <algorithm>
#include <deque>

namespace standin {
namespace {

using enum ReportRow::Kind;

struct ShownColumn {
    const ColumnInfo& info;
    const TransDictEntry& entry;

    bool IsTotalled() const { return (entry.attributes & TransDictEntry::kTotalled) != 0; }
};

/// A report has the column of captions exactly when it has rows to caption.
std::vector<ShownColumn> ShownColumns(const ReportDefTag& definition) {
    std::vector<ColumnId> ids = definition.shownColumns;
    std::erase(ids, ColumnId::Label);
    if (definition.rowAxis != AxisId::None || ids.empty()) ids.insert(ids.begin(), ColumnId::Label);

    std::vector<ShownColumn> columns;
    columns.reserve(ids.size());
    for (const ColumnId id : ids) columns.push_back({*FindColumn(id), definition.dictionary.value().at(id)});
    return columns;
}

std::vector<const TargType*> ByDate(const std::deque<TargType>& lines) {
    std::vector<const TargType*> sorted;
    sorted.reserve(lines.size());
    for (const TargType& line : lines) sorted.push_back(&line);
    std::ranges::sort(sorted, {}, [](const TargType* line) {
        return std::tuple(line->GetDate(), line->GetTransRecNum(), line->GetRecNum());
    });
    return sorted;
}

class Listing {
public:
    Listing(const ReportDefTag& definition, CellReader& cells, Axis& rows)
        : m_columns(ShownColumns(definition)), m_cells(cells), m_rows(rows) {}

    void Place(const TargType& line) {
        const NodeIndex node = m_rows.Find(line);
        if (node == kNoNode) return;
        m_rows.MarkUsed(node);
        m_linesOfNode[node].push_back(&line);
    }

    ReportTable Table() && {
        for (const auto& [info, entry] : m_columns)
            m_table.columns.push_back({EngineText(kColumnCaptions, entry.caption), info.style});
        for (const OutlineEntry& entry : m_rows.Outline()) {
            if (entry.kind == Detail) AddLeaf(entry);
            if (entry.kind == Heading) m_table.rows.push_back(m_rows.StartRow(entry, m_columns.size()));
            if (entry.kind == Total) AddTotal(entry);
        }
        return std::move(m_table);
    }

private:
    using Totals = std::vector<BalType>;

    Totals& TotalsOf(NodeIndex node) { return m_totals.try_emplace(node, m_columns.size()).first->second; }

    void AddLeaf(const OutlineEntry& leaf) {
        const bool hasHeading = !m_rows.Caption(leaf.node).IsEmpty();
        if (hasHeading)
            m_table.rows.push_back(m_rows.StartRow({Heading, leaf.depth, leaf.node}, m_columns.size()));

        Totals& totals = TotalsOf(leaf.node);
        for (const TargType* line : m_linesOfNode[leaf.node]) AddLine(*line, leaf.node, totals);
        for (NodeIndex group = ParentOf(leaf.node); group != kNoNode; group = ParentOf(group))
            std::ranges::transform(TotalsOf(group), totals, TotalsOf(group).begin(), BalAdd);
        AddTotal({Total, leaf.depth, leaf.node});
    }

    void AddLine(const TargType& line, NodeIndex node, Totals& totals) {
        ReportRow& row = m_table.rows.emplace_back(ReportRow{.node = node});
        row.cells.reserve(m_columns.size());
        for (auto total = totals.begin(); const ShownColumn& column : m_columns) {
            ReportCell& cell = row.cells.emplace_back(m_cells.Read(column.info, line));
            if (!cell.number.IsEmpty()) BalAddPtr(&*total, cell.number);
            if (column.info.id == ColumnId::Balance) cell.number = *total;
            ++total;
        }
    }

    void AddTotal(const OutlineEntry& entry) {
        if (std::ranges::none_of(m_columns, &ShownColumn::IsTotalled)) {
            if (m_table.rows.empty()) return;
            m_table.rows.back().endsSection |= m_rows.StartRow(entry, 1).endsSection;
            return;
        }
        ReportRow& row = m_table.rows.emplace_back(m_rows.StartRow(entry, m_columns.size()));
        const Totals& totals = TotalsOf(entry.node);
        for (std::size_t column = 0; column < m_columns.size(); ++column)
            if (m_columns[column].IsTotalled()) row.cells[column] = BalAdd(BalCreate(0), totals[column]);
    }

    NodeIndex ParentOf(NodeIndex node) const { return m_rows.Tree().nodes[node].parent; }

    std::vector<ShownColumn> m_columns;
    CellReader& m_cells;
    Axis& m_rows;
    std::map<NodeIndex, std::vector<const TargType*>> m_linesOfNode;
    std::map<NodeIndex, Totals> m_totals;
    ReportTable m_table;
};

}  // namespace

ReportTable LayOutTransactions(const ReportDefTag& definition, const LineSelection& lines, CellReader& cells,
                               Axis& rows) {
    std::deque<TargType> selected;
    lines.ForEach([&](const TargType& line) { selected.push_back(line); });

    Listing listing(definition, cells, rows);
    for (const TargType* line : ByDate(selected)) listing.Place(*line);
    return std::move(listing).Table();
}

}  // namespace standin
