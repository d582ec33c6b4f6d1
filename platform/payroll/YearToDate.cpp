#include "base/ProcessWide.h"
#include "company/Sql.h"
#include "payroll/Collection.h"

#include <standin/payroll/YearToDate.h>
#include <velquin/company/Preferences.h>
#include <velquin/payroll/BusinessObjects.h>
#include <velquin/payroll/YearToDate.h>

namespace {

using standin::Sql;

constexpr const char* kSource = "ytd";

/// Where a stored row's quarter goes among the four, counted from 0. A row that names no quarter of the year
/// is damaged, and fails the read: totals without it would be wrong. The table counts its quarters from
/// `first`.
std::size_t StoredQuarter(const char* table, std::int64_t quarter, int first) {
    if (quarter < first || quarter >= first + static_cast<std::int64_t>(kQuartersInYear))
        standin::RefuseDamagedRow(std::string(table) + " has a row of quarter " + std::to_string(quarter) +
                                  ", which is none");
    return static_cast<std::size_t>(quarter - first);
}

/// The paycheck lines of payroll items, by year, employee, item and quarter (from 0). An item has a row for
/// each quarter of a year in which it was paid at all.
constexpr const char* kFillSchema =
    "WITH quarters(quarter) AS (VALUES (0), (1), (2), (3)), "
    "lines AS (SELECT CAST(substr(transaction_date, 1, 4) AS INTEGER) AS year, employee_id, payroll_item_id, "
    "(CAST(substr(transaction_date, 6, 2) AS INTEGER) - 1) / 3 AS quarter, amount_amt, "
    "ifnull(wage_base_amt, 0) AS wage_base FROM es_paycheck_lineitem WHERE payroll_item_id IS NOT NULL AND "
    "employee_id IS NOT NULL AND transaction_date IS NOT NULL), "
    "items AS (SELECT DISTINCT year, employee_id, payroll_item_id FROM lines) "
    "INSERT INTO payroll_ytd SELECT i.year, i.employee_id, i.payroll_item_id, 0, q.quarter, "
    "ifnull(sum(l.amount_amt), 0), ifnull(sum(l.wage_base), 0), 0, 0 FROM items i CROSS JOIN quarters q LEFT "
    "JOIN lines l ON l.year = i.year AND l.employee_id = i.employee_id AND l.payroll_item_id = "
    "i.payroll_item_id AND l.quarter = q.quarter GROUP BY 1, 2, 3, 5";

std::int32_t RefColumn(int slot, const char* column) {
    std::int32_t value = 0;
    standin::Guarded(
        [&] {
            Sql row(std::string("SELECT ") + column + " FROM payroll_ytd_ref WHERE slot = ?", slot);
            if (row.Step()) value = row.Get<std::int32_t>(0);
        },
        kSource);
    return value;
}

std::vector<CCPayItem> Items(RecordNumber name, std::int32_t year) {
    std::vector<CCPayItem> items;
    standin::Guarded(
        [&] {
            for (Sql row(
                     "SELECT DISTINCT payroll_item_id FROM payroll_ytd WHERE employee_id = ? AND year = ? "
                     "ORDER BY 1",
                     name, year);
                 row.Step();)
                items.emplace_back(row.Get<RecordNumber>(0));
        },
        kSource);
    return items;
}

}  // namespace

std::int32_t CPayrollDynPrefs::GetYTDRefsYear(int slot) const { return RefColumn(slot, "year"); }

RecordNumber CPayrollDynPrefs::GetYTDRefsRecNum(int slot) const { return RefColumn(slot, "record_num"); }

YTDList* GetYTDList(const CName& name, DateType32 date, std::int32_t /*flags*/) {
    auto list = std::make_unique<YTDList>();
    const Util::Status status = standin::Guarded(
        [&] {
            Sql rows(
                "SELECT l.payroll_item_id, l.quarter, l.amount_amt, l.wage_base_amt, l.tips_wage_base_amt "
                "FROM payroll_ytd_list l JOIN payroll_ytd_ref r USING (record_num) WHERE r.year = ? AND "
                "l.name_id = ? ORDER BY 1, 2",
                date.GetYear(), name.GetRecNum());
            while (rows.Step()) {
                const std::size_t quarter = StoredQuarter("payroll_ytd_list", rows.Get<std::int64_t>(1), 1);
                const auto item = rows.Get<RecordNumber>(0);
                if (list->entries.empty() || list->entries.back().payItem.GetRecNum() != item)
                    list->entries.push_back({.payItem = CCPayItem(item)});
                YTDEntry& entry = list->entries.back();
                entry.amount[quarter] = rows.Get<BalType>(2);
                entry.wageBase[quarter] = rows.Get<BalType>(3);
                entry.tipsWageBase[quarter] = rows.Get<BalType>(4);
            }
        },
        kSource);
    return status.Succeeded() && !list->entries.empty() ? list.release() : nullptr;
}

void ReleaseYTDList(YTDList* list) { delete list; }

HRESULT VelPayrollYTDBusinessObject::GetCollection(std::vector<VelPayrollYTD>& rows) const {
    return standin::CollectRows<VelPayrollYTD>(
        rows,
        "SELECT year, employee_id, payroll_item_id, period_type, period_index, amount_amt, wage_base_amt, "
        "tips_wage_base_amt FROM payroll_ytd",
        [](Sql& row) {
            return VelPayrollYTD::Fields{row.Get<std::int32_t>(0), row.Get<std::int32_t>(1),
                                         row.Get<std::int32_t>(2), row.Get<std::int32_t>(3),
                                         row.Get<std::int32_t>(4), row.Get<BalType>(5),
                                         row.Get<BalType>(6),      row.Get<BalType>(7)};
        },
        kSource);
}

VelPayrollYTDBusinessObject& VelBusinessObjectFactory::GetVelPayrollYTDBusinessObject() {
    return standin::ProcessWide<VelPayrollYTDBusinessObject>();
}

std::vector<std::int32_t> VelPayrollYTDGetYearList() {
    std::vector<std::int32_t> years;
    standin::Guarded(
        [&] {
            for (Sql row("SELECT DISTINCT year FROM payroll_ytd ORDER BY 1"); row.Step();)
                years.push_back(row.Get<std::int32_t>(0));
        },
        kSource);
    return years;
}

std::vector<CCPayItem> VelPayrollYTDGetCompanyPayItemList(std::int32_t year) { return Items(0, year); }

std::vector<CCPayItem> VelPayrollYTDGetPayItemList(const CName& name, std::int32_t year) {
    return Items(name.GetRecNum(), year);
}

VelPayrollStoredYTD VelPayrollYTDGetStored(const CName& name, const CCPayItem& item, std::int32_t year) {
    VelPayrollStoredYTD stored;
    standin::Guarded(
        [&] {
            Sql rows(
                "SELECT period_index, wage_base_amt, tips_wage_base_amt, amount_amt, istt_amt FROM "
                "payroll_ytd WHERE employee_id = ? AND payroll_item_id = ? AND year = ? AND period_type = 0",
                name.GetRecNum(), item.GetRecNum(), year);
            while (rows.Step()) {
                auto& quarter = stored.quarters[StoredQuarter("payroll_ytd", rows.Get<std::int64_t>(0), 0)];
                quarter = {rows.Get<BalType>(1), rows.Get<BalType>(2), rows.Get<BalType>(3),
                           rows.Get<BalType>(4)};
                BalAddPtr(&stored.year.wageBase, quarter.wageBase);
                BalAddPtr(&stored.year.tipsWageBase, quarter.tipsWageBase);
                BalAddPtr(&stored.year.amount, quarter.amount);
                BalAddPtr(&stored.year.istt, quarter.istt);
            }
        },
        kSource);
    return stored;
}

Util::Status standin::RebuildYearToDate() {
    return Guarded(
        [] {
            SqlTransaction transaction;
            for (const char* statement :
                 {"DELETE FROM payroll_ytd", "DELETE FROM payroll_ytd_list", "DELETE FROM payroll_ytd_ref"})
                Sql(statement).Run();
            Sql(kFillSchema).Run();
            // A year's lists are found under its own number.
            Sql("INSERT INTO payroll_ytd_ref SELECT row_number() OVER (ORDER BY year) - 1, year, year FROM "
                "(SELECT DISTINCT year FROM payroll_ytd)")
                .Run();
            Sql("INSERT INTO payroll_ytd_list SELECT year, employee_id, payroll_item_id, period_index + 1, "
                "amount_amt, wage_base_amt, tips_wage_base_amt FROM payroll_ytd WHERE period_type = 0")
                .Run();
            transaction.Commit();
        },
        kSource);
}
