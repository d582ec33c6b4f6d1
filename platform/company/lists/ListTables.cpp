// Where each list is kept in the company file. A new field is a member of the element's struct, a column
// in schema.sql and a row here.

#include "base/ProcessWide.h"
#include "company/ColumnsRead.h"
#include "company/lists/StoredList.h"

#include <velquin/company/CCPayItem.h>
#include <velquin/company/CWorkersCompCode.h>

namespace standin {
namespace {

/// A class is nothing but its name.
struct ClassFields {};

bool IsInAccountView(const AccountFields& account, EdListView view) {
    return view == EdListView::BankAccounts && account.type == AccountType::Bank;
}

bool IsInNameView(const NameFields& name, EdListView view) {
    switch (view) {
        case EdListView::Customers: return name.type == NameType::Customer;
        case EdListView::Vendors: return name.type == NameType::Vendor;
        case EdListView::Employees: return name.type == NameType::Employee;
        default: return false;
    }
}

struct Lists {
    StoredListOf<AccountFields> accounts{
        {EdListTypeType::Account, "Account", "account"},
        {
            {"type", &AccountFields::type},
            {"bank_number", &AccountFields::bankNumber},
            {"routing_number", &AccountFields::routingNumber},
            {"e_payment_type", &AccountFields::ePaymentType},
            {"is_foreign_currency", &AccountFields::isForeignCurrency},
        },
        IsInAccountView,
    };

    StoredListOf<NameFields> names{
        {EdListTypeType::Name, "Name", "name", ListOrder::ByName},
        {
            {"type", &NameFields::type},
            {"parent_id", &NameFields::parent},
            {"account_number", &NameFields::accountNumber},
            {"address", &NameFields::address},
            {"first_name", &NameFields::firstName},
            {"last_name", &NameFields::lastName},
            {"pay_schedule_id", &NameFields::paySchedule},
            {"state_lived", &NameFields::stateLived},
            {"state_worked", &NameFields::stateWorked},
        },
        IsInNameView,
    };

    StoredListOf<ClassFields> classes{{EdListTypeType::Class, "Class", "class", ListOrder::ByName}, {}};

    StoredListOf<PayItemFields> payItems{
        {EdListTypeType::PayItem, "Payroll Item", "payroll_item"},
        {
            {"type", &PayItemFields::type},
            {"special", &PayItemFields::special},
            {"is_company_paid", &PayItemFields::isCompanyPaid},
            {"affects_gross", &PayItemFields::affectsGross},
            {"overtime_multiplier", &PayItemFields::overtimeMultiplier},
            {"state", &PayItemFields::state},
            {"state_code", &PayItemFields::stateCode},
            {"tax_law", &PayItemFields::taxLaw},
            {"w2_tracking", &PayItemFields::w2Tracking},
            {"tax_authority_id", &PayItemFields::taxAuthority},
            {"agency_id", &PayItemFields::agencyId},
            {"liability_account_id", &PayItemFields::liabilityAccount},
            {"expense_account_id", &PayItemFields::expenseAccount},
            {"payment_template_id", &PayItemFields::paymentTemplate},
            {"paid_by_service_from", &PayItemFields::paidByServiceFrom},
        },
    };

    StoredListOf<WorkersCompCodeFields> workersCompCodes{
        {EdListTypeType::WorkersCompCode, "Workers Comp", "workers_comp_code", ListOrder::ByName},
        {
            {"description", &WorkersCompCodeFields::description},
        },
    };

    StoredListOf<PaymentTemplateFields> paymentTemplates{
        {EdListTypeType::PaymentTemplate, "Payment Template", "payment_template"},
        {
            {"type", &PaymentTemplateFields::type},
            {"vendor_id", &PaymentTemplateFields::vendor},
            {"agency_account_number", &PaymentTemplateFields::agencyAccountNumber},
            {"state_id", &PaymentTemplateFields::stateId},
            {"rules_template_id", &PaymentTemplateFields::rulesTemplateId},
            {"rules_frequency_id", &PaymentTemplateFields::rulesFrequencyId},
            {"rules_submit_method_id", &PaymentTemplateFields::rulesSubmitMethodId},
            {"uses_preferred_dates", &PaymentTemplateFields::usesPreferredDates},
            {"user_frequency", &PaymentTemplateFields::userFrequency},
            {"user_schedule_date", &PaymentTemplateFields::userScheduleDate},
            {"user_schedule_number", &PaymentTemplateFields::userScheduleNumber},
        },
    };

    StoredListOf<PayScheduleFields> paySchedules{
        {EdListTypeType::PaySchedule, "Payroll Schedule", "pay_schedule", ListOrder::AsAdded,
         "SELECT 1 FROM name WHERE pay_schedule_id = ?"},
        {
            {"frequency", &PayScheduleFields::frequency},
            {"period_end_date", &PayScheduleFields::periodEnd},
            {"pay_date", &PayScheduleFields::payDate},
            {"lead_days", &PayScheduleFields::leadDays},
        },
    };
};

}  // namespace

std::vector<TableColumns> ListColumnsRead() {
    std::vector<TableColumns> read;
    for (const EdListTypeType type :
         {EdListTypeType::Account, EdListTypeType::Name, EdListTypeType::Class, EdListTypeType::PayItem,
          EdListTypeType::WorkersCompCode, EdListTypeType::PaymentTemplate, EdListTypeType::PaySchedule}) {
        const StoredList& list = StoredList::Of(type);
        read.push_back({list.Table(), list.ColumnsRead()});
    }
    return read;
}

}  // namespace standin

EdListTag* EdListTypeToList(EdListTypeType type) {
    auto& lists = standin::ProcessWide<standin::Lists>();
    switch (type) {
        case EdListTypeType::Account: return &lists.accounts;
        case EdListTypeType::Name: return &lists.names;
        case EdListTypeType::Class: return &lists.classes;
        case EdListTypeType::PayItem: return &lists.payItems;
        case EdListTypeType::WorkersCompCode: return &lists.workersCompCodes;
        case EdListTypeType::PaymentTemplate: return &lists.paymentTemplates;
        case EdListTypeType::PaySchedule: return &lists.paySchedules;
    }
    return nullptr;
}
