/*
 * Adds up report lines into a grid of rows, columns and sub-columns and turns it into a table.
 * Each line first goes into the one row and column that the axes find for it. Once all lines are
 * in, SumGroups carries the figures up to the parent nodes, and only then can Table read them. The
 * grid is one flat vector, and filling, merging and output all step through the sub-columns in the
 * same order.
 */
#include "reports/Layouts.h"
#include "reports/Texts.h"

namespace standin {
namespace {

constexpr std::pair<AxisNodeTag, ColumnId> kColumnBehindNode[] = {
    {AxisNodeTag::HoursColumn, ColumnId::Hours},
    {AxisNodeTag::OvertimePremiumColumn, ColumnId::OvertimePremium},
    {AxisNodeTag::WorkersCompWagesColumn, ColumnId::WorkersCompWages},
    {AxisNodeTag::WorkersCompRateColumn, ColumnId::WorkersCompRate},
    {AxisNodeTag::WorkersCompPremiumColumn, ColumnId::WorkersCompPremium},
    {AxisNodeTag::ModificationFactorColumn, ColumnId::ModificationFactor},
    {AxisNodeTag::AdjustedPremiumColumn, ColumnId::AdjustedPremium},
};

struct SubColumn {
    const ColumnInfo& source;
    Util::TString caption;
    bool isSummed;
};

std::vector<SubColumn> SubColumnsOf(const NodeTreeTag& tree) {
    std::vector<SubColumn> subColumns;
    for (const AxisNode& node : tree.nodes) {
        // A node kind that is not in the table above shows the amount.
        ColumnId source = ColumnId::Amount;
        for (const auto& [kind, column] : kColumnBehindNode)
            if (kind == node.kind) source = column;
        subColumns.push_back(
            {*FindColumn(source), node.caption, !(node.displayFlags & AxisNode::kNotSummed)});
    }
    return subColumns;
}

/// A sum; or a rate, for as long as all lines have the same.
class Figure {
public:
    void Take(const BalType& value, bool isSummed) {
        // An empty value neither adds to a sum nor counts as a different rate.
        if (value.IsEmpty()) return;
        if (isSummed) return BalAddPtr(&m_value, value);
        // Rates 5, nothing, 5 give 5; rates 5 and 7 mark the figure as varying, and no later value
        // undoes that.
        m_varies = m_varies || (!m_value.IsEmpty() && m_value != value);
        m_value = value;
    }
    void Take(const Figure& other, bool isSummed) {
        Take(other.m_value, isSummed);
        // Two members may hold the same last rate although one of them varied, so the mark has to
        // be carried up as well.
        m_varies = m_varies || other.m_varies;
    }
    BalType Value() const { return m_varies ? BalType() : m_value; }

private:
    BalType m_value;
    bool m_varies = false;
};

class Summary {
public:
    Summary(Axis& rows, Axis& columns, const Axis& subColumns)
        : m_rows(rows),
          m_columns(columns),
          m_subColumns(SubColumnsOf(subColumns.Tree())),
          m_figures(rows.Size() * columns.Size() * m_subColumns.size()) {}

    void Add(const TargType& line, CellReader& cells) {
        const NodeIndex row = m_rows.Find(line);
        const NodeIndex column = row == kNoNode ? kNoNode : m_columns.Find(line);
        // A line that has no place on either axis is left out, and nothing is marked as used for
        // it.
        if (column == kNoNode) return;
        m_rows.MarkUsed(row);
        m_columns.MarkUsed(column);
        Figure* figure = At(row, column);
        for (const SubColumn& subColumn : m_subColumns)
            figure++->Take(cells.Read(subColumn.source, line).number, subColumn.isSummed);
    }

    /// Children come after their parents, so going backwards finds each group complete.
    void SumGroups() {
        // Columns are summed inside each row first. A row with 10 and 5 in two columns of a group
        // gets 15 in the group's column.
        for (NodeIndex row = m_rows.Size(); row-- > 0;)
            for (NodeIndex column = m_columns.Size(); column-- > 0;)
                if (const NodeIndex group = m_columns.Tree().nodes[column].parent; group != kNoNode)
                    Merge(At(row, group), At(row, column));
        // The group columns are already complete here, so each column is added up on its own and
        // the corner of a row group and a column group counts every line once.
        for (NodeIndex row = m_rows.Size(); row-- > 0;)
            if (const NodeIndex group = m_rows.Tree().nodes[row].parent; group != kNoNode)
                for (NodeIndex column = 0; column < m_columns.Size(); ++column)
                    Merge(At(group, column), At(row, column));
    }

    ReportTable Table() {
        std::vector<OutlineEntry> columns = m_columns.Outline();
        // A heading column carries no figures. The same reduced list goes to Fill, which keeps the
        // cells under their captions.
        std::erase_if(columns,
                      [](const OutlineEntry& entry) { return entry.kind == ReportRow::Kind::Heading; });

        ReportTable table{.columns = {{EngineText(kColumnCaptions, ColumnId::Label)}}};
        for (const OutlineEntry& column : columns)
            for (const SubColumn& subColumn : m_subColumns)
                table.columns.push_back(
                    {ColumnCaption(column, subColumn), subColumn.source.style, column.node});
        for (const OutlineEntry& entry : m_rows.Outline()) {
            ReportRow& row = table.rows.emplace_back(m_rows.StartRow(entry, table.columns.size()));
            // Heading rows keep the cells they start with.
            if (entry.kind != ReportRow::Kind::Heading) Fill(row, columns);
        }
        return table;
    }

private:
    Figure* At(NodeIndex row, NodeIndex column) {
        // With 3 columns and 2 sub-columns, row 1 and column 2 start at (1 * 3 + 2) * 2 = 10. The
        // sub-columns follow directly, so callers can step through them with the pointer.
        return &m_figures[(row * m_columns.Size() + column) * m_subColumns.size()];
    }

    void Merge(Figure* group, const Figure* member) const {
        for (const SubColumn& subColumn : m_subColumns) group++->Take(*member++, subColumn.isSummed);
    }

    Util::TString ColumnCaption(const OutlineEntry& column, const SubColumn& subColumn) const {
        const Util::TString caption = column.kind == ReportRow::Kind::Total
                                          ? m_columns.TotalCaption(column.node)
                                          : m_columns.Caption(column.node);
        // When the column has no caption, the sub-column's stands alone, and the general amount
        // caption is used if both are missing.
        if (caption.IsEmpty())
            return subColumn.caption.IsEmpty() ? EngineText(kColumnCaptions, ColumnId::Amount)
                                               : subColumn.caption;
        return subColumn.caption.IsEmpty() ? caption : caption + " " + subColumn.caption;
    }

    void Fill(ReportRow& row, const std::vector<OutlineEntry>& columns) {
        // The first cell belongs to the row label. The row was started with one cell for each
        // table column, so the two loops below fill exactly the rest.
        auto cell = row.cells.begin() + 1;
        for (const OutlineEntry& column : columns) {
            const Figure* figure = At(row.node, column.node);
            for (const SubColumn& subColumn : m_subColumns) {
                // An amount without any lines is shown as zero, while an empty rate or other
                // quantity stays empty.
                const BalType value = figure++->Value();
                *cell++ = value.IsEmpty() && subColumn.source.id == ColumnId::Amount ? BalCreate(0) : value;
            }
        }
    }

    Axis& m_rows;
    Axis& m_columns;
    std::vector<SubColumn> m_subColumns;
    std::vector<Figure> m_figures;
};

}  // namespace

ReportTable LayOutSummary(const LineSelection& lines, CellReader& cells, Axis& rows, Axis& columns,
                          const Axis& subColumns) {
    Summary summary(rows, columns, subColumns);
    // All lines have to be added before the groups are summed: a line added later would be missing
    // from its parents.
    lines.ForEach([&](const TargType& line) { summary.Add(line, cells); });
    summary.SumGroups();
    return summary.Table();
}

}  // namespace standin
