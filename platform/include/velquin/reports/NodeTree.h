#pragma once

#include <velquin/company/EdList.h>
#include <velquin/reports/ReportDates.h>

#include <vector>

struct ReportDefTag;

/// What a node of an axis stands for.
enum class AxisNodeTag : std::int32_t {
    Total = 1,
    Transaction = 20,
    Name = 35,
    NoName = 37,

    PayItem = 128,
    PayItemOnly = 129,
    NoPayItem = 130,
    AnyPayItem = 131,

    // The groups of the pay summary.
    NetPay = 132,
    AdjustedGrossPay = 133,
    GrossPay = 134,
    TaxesWithheld = 136,
    EmployerCosts = 139,
    Salaries = 140,
    HourlyWages = 141,
    Commissions = 142,
    AdditionsToGross = 143,
    DeductionsFromGross = 144,
    AdditionsToNet = 145,
    DeductionsFromNet = 146,
    CompanyContributions = 147,
    EmployeeFederalTaxes = 148,
    EmployeeStateTaxes = 149,
    EmployeeDisability = 150,
    EmployeeUnemployment = 151,
    CompanyFederalTaxes = 152,
    CompanyStateTaxes = 153,
    CompanyDisability = 154,
    CompanyUnemployment = 155,
    AllTaxes = 156,
    EmployeeOtherTaxes = 167,
    CompanyOtherTaxes = 168,
    Bonuses = 170,

    // The top nodes of the payroll item axes.
    AllLiabilities = 157,
    AllPayItems = 159,
    AllNames = 169,

    // Workers' compensation.
    WorkersCompByEmployee = 549,
    WorkersCompCode = 550,
    NoWorkersCompCode = 557,
    WorkersCompSummary = 558,
    WorkersCompList = 559,
    WorkersCompByJob = 560,

    // Sub-columns.
    AmountColumn = 94,
    HoursColumn = 160,
    OvertimePremiumColumn = 551,
    WorkersCompWagesColumn = 552,
    WorkersCompRateColumn = 553,
    WorkersCompPremiumColumn = 554,
    ModificationFactorColumn = 555,
    AdjustedPremiumColumn = 556,
};

using NodeIndex = std::uint32_t;
inline constexpr NodeIndex kNoNode = 0xFFFFFFFF;

/// A row or a column of a report.
struct AxisNode {
    /// Display flags.
    static constexpr std::uint32_t kWithoutCurrency = 0x4;
    static constexpr std::uint32_t kStartsSection = 0x1000;
    static constexpr std::uint32_t kNotSummed = 0x40000000;
    enum class Display { Money = 0, Rate = 9 };

    AxisNodeTag kind{};
    NodeIndex parent = kNoNode;
    NodeIndex next = kNoNode;
    NodeIndex firstChild = kNoNode;
    NodeIndex lastChild = kNoNode;
    std::uint32_t childCount = 0;
    /// A group is never a leaf, not even an empty one.
    bool isLeaf = true;

    EdListTypeType listType{};
    RecordNumber element = 0;
    DateRange dates;

    Util::TString caption;
    Util::TString totalCaption;
    Display display = Display::Money;
    std::uint32_t displayFlags = 0;
};

/// Finds a node by the record number of an element, or of an element and a name. A number outside the
/// array has no node and cannot be given one.
class NodeLookup {
public:
    NodeLookup() = default;
    NodeLookup(std::size_t width, std::size_t height) : m_width(width), m_entries(width * height, kNoNode) {}

    bool IsEmpty() const { return m_entries.empty(); }
    NodeIndex Get(RecordNumber element, RecordNumber name = 0) const {
        const std::size_t position = Position(element, name);
        return position < m_entries.size() ? m_entries[position] : kNoNode;
    }
    void Set(RecordNumber element, RecordNumber name, NodeIndex node) {
        const std::size_t position = Position(element, name);
        if (position < m_entries.size()) m_entries[position] = node;
    }
    void Set(RecordNumber element, NodeIndex node) { Set(element, 0, node); }

private:
    std::size_t Position(std::size_t element, RecordNumber name) const {
        return element < m_width && name >= 0 ? element + name * m_width : m_entries.size();
    }

    std::size_t m_width = 0;
    std::vector<NodeIndex> m_entries;
};

/// The nodes of one axis of one run of a report. A parent comes before its children.
struct NodeTreeTag {
    ReportDefTag* definition = nullptr;
    EdListTypeType listType{};
    std::vector<AxisNode> nodes;
    NodeLookup lookup;
    /// The most nodes, and the most lookup entries, that the engine grants.
    std::size_t limit = 1 << 24;

    /// The top nodes are siblings like any others.
    NodeIndex FirstTop() const { return nodes.empty() ? kNoNode : 0; }
    std::vector<NodeIndex> ChildrenOf(NodeIndex parent) const;
};

/// Entries of the engine's list of row captions; zero is none.
struct NodeCaptions {
    std::int16_t caption = 0;
    std::int16_t total = 0;
};

/// A group only sums its children. A leaf takes lines itself, until it is given children.
enum class NodeShape { Group = 0, Leaf = 2 };

// A new node becomes the last child of `parent`, or the last top node under kNoNode. When the tree is at
// its limit, the answer is kNoNode or false.

NodeIndex AllocTotalNode(NodeTreeTag* tree, NodeIndex parent, AxisNodeTag kind, NodeCaptions captions,
                         NodeShape shape = NodeShape::Group);
NodeIndex AllocListNode(NodeTreeTag* tree, NodeIndex parent, AxisNodeTag kind,
                        const CAbstractEdListElement& element);
/// A node of the kind Name for every name of the list, inactive ones included.
bool AddNameNodes(NodeTreeTag* tree, NodeIndex parent, EdListTag* names, EdListView view = EdListView::All);
/// Gives the tree an empty lookup for the record numbers that the lists have now, and for 0.
bool AllocNodeLookup(NodeTreeTag* tree, EdListTag* elements, EdListTag* names = nullptr);
