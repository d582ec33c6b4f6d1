#include "app/sample/Aspects.h"
#include "app/sample/Employees.h"
#include "app/sample/Names.h"

#include <standin/company/TransactionEntries.h>
#include <velquin/base/Strings.h>

#include <algorithm>

namespace velhost::sample {
namespace {

using standin::ItemLine;
using standin::Paycheck;

BalType Percent(int hundredths) { return BalType::Compose(hundredths, 2, BalType::kPercentage); }
BalType Times(const BalType& left, const BalType& right) { return BalRound(BalMultiply(left, right)); }

/// A flat rate stands in for each tax's tables.
struct Tax {
    CCPayItem item;
    BalType rate;
    /// Of an employee's wages in a calendar year; empty for none.
    BalType wageLimit;
};

struct Employee {
    int index;
    const Position& position;
    RecordNumber name;
    RecordNumber workersCompCode;
    BalType rate;
    BalType wagesThisYear;
};

class Payroll {
public:
    explicit Payroll(const Plan& plan) : m_plan(plan) {
        for (const char* job : kJobs) m_jobs.push_back(Named<CName>(job));
        for (int index = 0; index < plan.size.employees; ++index) {
            const Position& position = PositionOf(index);
            m_employees.push_back({index, position, Named<CName>(NameOf(index)),
                                   Named<CWorkersCompCode>(position.workersCompCode),
                                   BalType::Compose(position.cents, 2)});
        }
    }

    /// To be called for each payroll in turn.
    void Run(int payroll) {
        const bool startsYear = m_plan.PayDate(payroll).GetYear() != m_plan.PayDate(payroll - 1).GetYear();
        for (Employee& employee : m_employees) {
            if (startsYear) employee.wagesThisYear = {};
            if (IsRaiseDue(employee, payroll)) employee.rate = Times(employee.rate, Percent(103'00));

            Paycheck paycheck{.employee = employee.name,
                              .date = m_plan.PayDate(payroll),
                              .lines = Earnings(employee, payroll),
                              .periodBegin = m_plan.PeriodBegin(payroll),
                              .periodEnd = m_plan.PeriodEnd(payroll),
                              .bankAccount = m_bank};
            Withhold(employee, paycheck);
            Issue(employee, payroll, paycheck);
            standin::Record(paycheck);
        }
    }

private:
    static CCPayItem Item(const char* name) { return CCPayItem(Named<CCPayItem>(name)); }

    /// Once a year, at a time of the employee's own.
    static bool IsRaiseDue(const Employee& employee, int payroll) {
        return payroll > 0 && (payroll + 5 + 7 * employee.index) % Plan::kPayrollsInYear == 0;
    }

    std::vector<ItemLine> Earnings(const Employee& employee, int payroll) const {
        const Position& position = employee.position;
        const int turn = employee.index + payroll;
        const BalType hours = BalCreate(position.hours);

        std::vector<ItemLine> lines;
        if (position.Has(Position::kSalaried))
            lines.push_back(
                {.item = m_salary, .amount = employee.rate, .quantity = hours, .rate = employee.rate});
        else
            lines.push_back(Hours(m_hourlyWage, hours, employee.rate));
        if (position.Has(Position::kWorksOnSite) && turn % 4 == 0) {
            const BalType rate = Times(employee.rate, m_overtime.GetOTMultiplier());
            lines.push_back(Hours(m_overtime.GetRecNum(), BalCreate(2 + turn % 7), rate));
        }
        if (position.Has(Position::kEarnsCommission) && turn % 2 == 0) {
            const BalType sales = BalCreate(18'000 + 1'750 * (turn % 9));
            const BalType share = Percent(2'00);
            lines.push_back({.item = m_commission,
                             .amount = Times(sales, share),
                             .quantity = sales,
                             .percentageRate = share});
        }
        for (ItemLine& line : lines) {
            line.workersCompCode = employee.workersCompCode;
            if (position.Has(Position::kWorksOnSite)) line.job = m_jobs[turn / 4 % m_jobs.size()];
        }
        return lines;
    }

    static ItemLine Hours(RecordNumber item, const BalType& hours, const BalType& rate) {
        return {.item = item, .amount = Times(hours, rate), .quantity = hours, .rate = rate};
    }

    void Withhold(Employee& employee, Paycheck& paycheck) const {
        BalType gross;
        for (const ItemLine& line : paycheck.lines) BalAddPtr(&gross, line.amount);

        BalType wages = gross;
        if (employee.position.Has(Position::kInsured)) {
            paycheck.lines.push_back({m_healthInsurance, BalType::Compose(-86'50, 2)});
            BalAddPtr(&wages, paycheck.lines.back().amount);
        }
        for (const Tax& tax : m_taxes) {
            const BalType base = tax.wageLimit.IsEmpty()
                                     ? wages
                                     : std::min(wages, BalSubtract(tax.wageLimit, employee.wagesThisYear));
            if (!base.IsPositive()) continue;
            (tax.item.IsCompanyPaid() ? paycheck.companyLines : paycheck.lines)
                .push_back({tax.item.GetRecNum(), BalNegate(Times(base, tax.rate)), base, wages});
        }
        BalAddPtr(&employee.wagesThisYear, wages);

        if (employee.position.Has(Position::kSavesForRetirement)) {
            const BalType share = Percent(5'00);
            paycheck.lines.push_back(
                {.item = m_retirement, .amount = BalNegate(Times(gross, share)), .percentageRate = share});
        }
    }

    /// The paper checks of the last payroll are still to be printed.
    void Issue(const Employee& employee, int payroll, Paycheck& paycheck) {
        paycheck.isDirectDeposit = employee.position.Has(Position::kDirectDeposit);
        if (paycheck.isDirectDeposit)
            paycheck.state = {.onlineState = OnlineState::Online, .everSent = true};
        else if (payroll == m_plan.PayrollCount() - 1)
            paycheck.state.toBePrinted = true;
        else
            paycheck.number = Util::FormatString("%d", ++m_lastCheckNumber);
    }

    const Plan& m_plan;
    const RecordNumber m_bank = Named<CAccnt>(kChecking);
    const RecordNumber m_salary = Named<CCPayItem>(kSalary);
    const RecordNumber m_hourlyWage = Named<CCPayItem>(kHourlyWage);
    const CCPayItem m_overtime = Item(kOvertime);
    const RecordNumber m_commission = Named<CCPayItem>(kCommission);
    const RecordNumber m_healthInsurance = Named<CCPayItem>(kHealthInsurance);
    const RecordNumber m_retirement = Named<CCPayItem>(kStateRetirement);
    const std::vector<Tax> m_taxes{
        {Item(kFederalWithholding), Percent(11'00)},
        {Item(kSocialSecurityEmployee), Percent(6'20), BalCreate(168'600)},
        {Item(kSocialSecurityCompany), Percent(6'20), BalCreate(168'600)},
        {Item(kMedicareEmployee), Percent(1'45)},
        {Item(kMedicareCompany), Percent(1'45)},
        {Item(kFederalUnemployment), Percent(60), BalCreate(7'000)},
        {Item(kStateWithholding), Percent(4'00)},
        {Item(kStateUnemployment), Percent(3'40), BalCreate(7'000)},
    };
    std::vector<RecordNumber> m_jobs;
    std::vector<Employee> m_employees;
    int m_lastCheckNumber = 1000;
};

}  // namespace

void AddPaychecks(const Plan& plan) {
    Payroll payroll(plan);
    for (int number = 0; number < plan.PayrollCount(); ++number) payroll.Run(number);
}

}  // namespace velhost::sample
