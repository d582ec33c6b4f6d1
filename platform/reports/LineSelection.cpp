/*
 * Turns a report's definition into criteria for reading lines and passes the matching ones to a
 * visitor. The constructor settles the views, dates, level of detail and payroll items once;
 * ForEach then reads with those criteria, applies the tests left to Matches and asks the supplier
 * last. The pass over the payroll items also records which of them have their sign reversed, and
 * Amount relies on that.
 */
#include "reports/LineSelection.h"

#include <standin/company/Transactions.h>
#include <velquin/company/EdListViewIter.h>
#include <velquin/forms/Progress.h>
#include <velquin/reports/ReportModule.h>

#include <stdexcept>

namespace standin {
namespace {

constexpr Util::TextId kReadingLines{25600, 2};
constexpr std::int32_t kLinesPerProgressStep = 1000;

// A request for any field outside this set makes NeedsWholeLines choose the full reading.
constexpr std::uint32_t kEssentialFields = LineRequest::kPayItem | LineRequest::kWageBase |
                                           LineRequest::kDate | LineRequest::kTransactionName |
                                           LineRequest::kView | LineRequest::kHours;

/// What is left when the payments of liabilities are taken out.
constexpr TViewBitset kAccrualViews{TVIEW_PAYCHECK, TVIEW_BEGINBALCHECK, TVIEW_LIABADJUST, TVIEW_CARRYOVER};

RecordNumber ChosenElement(EdListTypeType list, const CritSelection& selection) {
    // If the list's elements began at choice 1000, choice 1005 would give record 5 and choice 0
    // would give -1000. That is why zero or less means that no element is chosen.
    return selection.choice - ElementChoice(EdListTypeToList(list), 0);
}

bool MatchesElement(const CritSelection& selection, RecordNumber chosen, RecordNumber element) {
    // The flag is tested first, so it overrides any chosen element.
    if (selection.flags & CritSelection::kNone) return element == 0;
    return chosen <= 0 || element == chosen;
}

bool InChoice(const CCPayItem& item, std::int32_t choice) {
    using namespace PayItemChoice;
    // Groups are built from smaller groups by recursion: net pay includes adjusted gross pay,
    // which includes gross pay, which includes earnings. An item matches as soon as one part does.
    const auto inAny = [&item](auto... choices) { return (InChoice(item, choices) || ...); };
    switch (choice) {
        case 0: return true;
        case kEarnings: return inAny(kSalaries, kHourlyWages, kCommissions, kBonuses);
        case kGrossPay: return inAny(kEarnings, kAdditionsToGross);
        case kAdjustedGrossPay: return inAny(kGrossPay, kDeductionsFromGross);
        case kNetPay: return inAny(kAdjustedGrossPay, kTaxesWithheld, kDeductionsFromNet, kAdditionsToNet);
        case kTaxesWithheld: return item.IsTax() && !item.IsCompanyPaid();
        case kEmployerCosts: return item.IsCompanyPaid();
        // State taxes are whatever taxes remain once both federal groups are excluded.
        case kStateTaxes: return item.IsTax() && !inAny(kEmployeeFederalTaxes, kCompanyFederalTaxes);
        default: break;
    }
    // Beyond the groups handled above, a choice greater than kEarnings stands for one item of the
    // list.
    if (choice > kEarnings) return choice == ElementChoice(GetPayItemListPtr(), item.GetRecNum());
    // The other choices run parallel to the items' categories.
    constexpr int kOffset = kSalaries - static_cast<int>(PayItemCritTypeType::Salary);
    // The subtraction holds only while both enumerations keep the same order. If kSalaries were 5
    // above the Salary category, each choice would be lowered by 5.
    return VelPPayItemInCrit(item, static_cast<PayItemCritTypeType>(choice - kOffset));
}

// The shorter reading is used only for a summary whose criteria need none of the fields it lacks.
// A new test in Matches on such a field has to be added here too.
bool NeedsWholeLines(const ReportDefTag& definition, const LineRequest& request) {
    const TCritEditTag& wanted = definition.criteria;
    return definition.kind != ReportKind::Summary || (request.fields & ~kEssentialFields) != 0 ||
           wanted.detail != LineDetail::AllLines || wanted.workersCompCode != CritSelection{} ||
           wanted.lineName != CritSelection{} || wanted.name.flags != 0 ||
           ChosenElement(EdListTypeType::Name, wanted.name) > 0;
}

}  // namespace

// The criteria must already hold the requests of the axes, because the level of detail is decided
// from them here. The wanted criteria are declared before the chosen elements, which are computed
// from them during initialisation.
LineSelection::LineSelection(const ReportDefTag& definition, DateRange dates, TCritType criteria,
                             ReportSupplier& supplier)
    : m_wanted(definition.criteria),
      m_criteria(std::move(criteria)),
      m_supplier(supplier),
      m_name(ChosenElement(EdListTypeType::Name, m_wanted.name)),
      m_lineName(ChosenElement(EdListTypeType::Name, m_wanted.lineName)),
      m_code(ChosenElement(EdListTypeType::WorkersCompCode, m_wanted.workersCompCode)) {
    const bool isLiabilityView = (definition.layoutFlags & LayoutFlag::kLiabilityView) != 0;
    const bool isAboutItems = (m_wanted.payItem.flags & CritSelection::kAny) != 0;
    // Payments are left out only if the definition accepts all views; a narrower choice of views
    // is kept as it is.
    const bool leavesOutPayments = isAboutItems && !isLiabilityView && m_wanted.views == TViewBitset::All();
    m_criteria.SetView(leavesOutPayments ? kAccrualViews : m_wanted.views);
    m_criteria.from = dates.from;
    m_criteria.to = dates.to;
    if (definition.optionFlags & OptionFlag::kByEffectiveDate)
        m_criteria.dateKind = TCritType::DateKind::PayrollEffectiveDate;
    if (!NeedsWholeLines(definition, m_criteria.request))
        m_criteria.detail = TCritType::Detail::EssentialsAndQuantity;

    SelectPayItems(isLiabilityView);
    for (const RecordNumber employee : GetNameListPtr()->Select(EdListView::Employees))
        m_employees.SetBitN(employee);
}

// An employer's cost is stored as owed, beside an expense line that names no item. A report about payroll
// items does not have that line, and shows the cost in its place.
void LineSelection::SelectPayItems(bool isLiabilityView) {
    const CritSelection& wanted = m_wanted.payItem;
    const bool isAboutItems = (wanted.flags & CritSelection::kAny) != 0;
    const bool liabilitiesOnly = m_wanted.accounts == AccountChoice::kPayrollLiabilities;
    // Without a restriction the optional set stays unset, so the items do not limit the reading,
    // and no item is reversed.
    if (wanted == CritSelection{} && !liabilitiesOnly) return;

    BitMap& selected = m_criteria.payItems.emplace();
    // Bit 0 stands for lines without an item. Returning here also means that nothing is reversed.
    if (wanted.flags & CritSelection::kNone) return selected.SetBitN(0);
    for (const CCPayItem& item : EdListViewIter<CCPayItem>()) {
        if (InChoice(item, wanted.choice) && (!liabilitiesOnly || item.IsLiabilityItem()))
            selected.SetBitN(item.GetRecNum());
        // An item is marked whether or not it was selected above. An employer's cost stored as
        // -62.00 is then reported by Amount as 62.00.
        if (isLiabilityView ? item.IsLiabilityItem()
                            : isAboutItems && InChoice(item, PayItemChoice::kEmployerCosts))
            m_reversedItems.SetBitN(item.GetRecNum());
    }
}

bool LineSelection::MatchesName(const TargetData& line) const {
    const CritSelection& wanted = m_wanted.name;
    // A line counts as nameless only when both its own name and the transaction's are missing.
    if (wanted.flags & CritSelection::kNone) return line.name == 0 && line.transactionName == 0;
    if (wanted.choice == NameChoice::kEmployees) return m_employees.TestBitN(line.transactionName);
    // On a transaction for name 12, a line with name 40 matches a choice of 12 through the
    // transaction, unless an exact match is wanted.
    return m_name <= 0 || line.name == m_name ||
           (!(wanted.flags & CritSelection::kExact) && line.transactionName == m_name);
}

bool LineSelection::Matches(const TargetData& line) const {
    // SourceLine keeps only source lines, and any choice other than that and AllLines keeps only
    // the rest.
    if (m_wanted.detail != LineDetail::AllLines &&
        line.isSource != (m_wanted.detail == LineDetail::SourceLine))
        return false;
    return MatchesName(line) && MatchesElement(m_wanted.lineName, m_lineName, line.name) &&
           MatchesElement(m_wanted.workersCompCode, m_code, line.workersCompCode) &&
           (m_wanted.amount.IsEmpty() || line.amount == m_wanted.amount);
}

void LineSelection::ForEach(const std::function<void(const TargType&)>& visit) const {
    const CWorking working(GetVelWRptInstance(), 0, kReadingLines);
    std::int64_t read = 0;
    const Util::Status status = ForEachLine(m_criteria, [&](const TargType& line) {
        // Lines are counted before they are filtered, so progress moves on even if none match.
        // Reading 2500 lines reports two steps.
        if (++read % kLinesPerProgressStep == 0) Percent(kLinesPerProgressStep);
        if (Matches(line.Data()) && m_supplier.Includes(line)) visit(line);
    });
    // The visitor may already have received lines when a failure is noticed, so the caller must
    // discard what it has gathered.
    if (status.Failed()) throw std::runtime_error(status.Reason());
}

}  // namespace standin
