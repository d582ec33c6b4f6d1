/*
 * Builds a fixed tree of pay totals, from net pay down to single items, with employer costs as a
 * second top node. kTree lists the groups from top to bottom with a depth each; CreatePaySmryAxis
 * turns the depths into parent links, hangs each group's items below it and then completes the
 * item lookup. Lines are placed through that lookup, while a drill-down translates the node's kind
 * into a choice or an item selection.
 */
#include "reports/axes/AxisSteps.h"
#include "reports/axes/PayItemLookup.h"

#include <tamsel/reports/PayrollAxes.h>

#include <velquin/company/TargType.h>

namespace {

using enum AxisNodeTag;
using Category = PayItemCritTypeType;

struct Group {
    /// A group belongs to the last one above it that is less deep.
    std::size_t depth;
    AxisNodeTag kind;
    NodeCaptions captions;
    // Left empty where the amounts come from the groups below, as in NetPay and AdjustedGrossPay.
    std::initializer_list<Category> items = {};
};

// The order is part of the structure. From one entry to the next the depth may grow by one at
// most; a larger jump would make CreatePaySmryAxis pad its parents with an index that is no real
// parent.
constexpr Group kTree[] = {
    {0, NetPay, {200, 201}},
    {1, AdjustedGrossPay, {0, 202}},
    {2,
     GrossPay,
     {203, 204},
     {Category::Salary, Category::Hourly, Category::Commission, Category::Bonus, Category::AdditionToGross}},
    {2, DeductionsFromGross, {205, 206}, {Category::DeductionFromGross}},
    {1,
     TaxesWithheld,
     {207, 208},
     {Category::EmployeeFederalTax, Category::EmployeeStateTax, Category::EmployeeDisability,
      Category::EmployeeUnemployment, Category::EmployeeOtherTax}},
    {1, DeductionsFromNet, {211, 212}, {Category::DeductionFromNet}},
    {1, AdditionsToNet, {209, 210}, {Category::AdditionToNet}},
    {0,
     EmployerCosts,
     {213, 214},
     {Category::CompanyFederalTax, Category::CompanyStateTax, Category::CompanyDisability,
      Category::CompanyUnemployment, Category::CompanyContribution, Category::CompanyOtherTax}},
};

// Each kind used in kTree needs a pair here, or a drill-down on its row would leave the choice as
// it was.
constexpr std::pair<AxisNodeTag, std::int32_t> kChoiceOfGroup[] = {
    {NetPay, PayItemChoice::kNetPay},
    {AdjustedGrossPay, PayItemChoice::kAdjustedGrossPay},
    {GrossPay, PayItemChoice::kGrossPay},
    {TaxesWithheld, PayItemChoice::kTaxesWithheld},
    {EmployerCosts, PayItemChoice::kEmployerCosts},
    {Salaries, PayItemChoice::kSalaries},
    {HourlyWages, PayItemChoice::kHourlyWages},
    {Commissions, PayItemChoice::kCommissions},
    {AdditionsToGross, PayItemChoice::kAdditionsToGross},
    {DeductionsFromGross, PayItemChoice::kDeductionsFromGross},
    {AdditionsToNet, PayItemChoice::kAdditionsToNet},
    {DeductionsFromNet, PayItemChoice::kDeductionsFromNet},
    {CompanyContributions, PayItemChoice::kCompanyContributions},
    {EmployeeFederalTaxes, PayItemChoice::kEmployeeFederalTaxes},
    {EmployeeStateTaxes, PayItemChoice::kEmployeeStateTaxes},
    {EmployeeDisability, PayItemChoice::kEmployeeDisability},
    {EmployeeUnemployment, PayItemChoice::kEmployeeUnemployment},
    {CompanyFederalTaxes, PayItemChoice::kCompanyFederalTaxes},
    {CompanyStateTaxes, PayItemChoice::kCompanyStateTaxes},
    {CompanyDisability, PayItemChoice::kCompanyDisability},
    {CompanyUnemployment, PayItemChoice::kCompanyUnemployment},
    {AllTaxes, PayItemChoice::kAllTaxes},
    {EmployeeOtherTaxes, PayItemChoice::kEmployeeOtherTaxes},
    {CompanyOtherTaxes, PayItemChoice::kCompanyOtherTaxes},
    {Bonuses, PayItemChoice::kBonuses},
};

}  // namespace

bool CreatePaySmryAxis(NodeTreeTag* tree, const AxisDefTag* /*request*/) {
    tree->listType = EdListTypeType::PayItem;
    std::vector<NodeIndex> parents{kNoNode};
    for (const Group& group : kTree) {
        // The vector holds kNoNode, then the open node of each depth. TaxesWithheld, of depth 1,
        // follows a group of depth 2: four entries are cut to two, kNoNode and NetPay, so NetPay
        // becomes its parent. EmployerCosts, of depth 0, cuts back to kNoNode and starts a new
        // top.
        parents.resize(group.depth + 1);
        const NodeIndex node = AllocTotalNode(tree, parents.back(), group.kind, group.captions);
        if (node == kNoNode || !AddItemNodes(tree, node, ItemsOf(group.items))) return false;
        parents.push_back(node);
    }
    return CompletePayItemLookup(tree);
}

NodeIndex FindTxInPaySmryAxis(NodeTreeTag* tree, NodeIndex /*start*/, const TargType* line) {
    // A line without an item asks for entry 0, which CompletePayItemLookup fills when the tree has
    // a NoPayItem leaf.
    return tree->lookup.Get(line->GetPayItem().GetRecNum());
}

bool SetQZPaySmryAxis(TCritEditTag* criteria, const NodeTreeTag* tree, NodeIndex index) {
    const AxisNode& node = tree->nodes[index];
    if (node.kind == PayItem || node.kind == PayItemOnly) SelectPayItem(criteria, node);
    // Marks the difference from a PayItem row, which selects the same way but without kExact.
    if (node.kind == PayItemOnly) criteria->payItem.flags |= CritSelection::kExact;
    if (node.kind == NoPayItem) criteria->payItem.SelectNone();
    for (const auto& [kind, choice] : kChoiceOfGroup)
        if (kind == node.kind) criteria->payItem.choice = choice;
    return InheritPayrollOnly(criteria, tree);
}
