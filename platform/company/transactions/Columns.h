#pragma once

// Which value of a header or a line is kept in which column. Reading and writing both walk these lists,
// calling `visit(column, value)`. Unlike a ColumnTable they are inlined: lines are read by the million.

#include "company/transactions/Family.h"

#include <velquin/company/TCritType.h>

namespace standin {

/// A header as it is stored: with what it repeats of its source line.
struct HeaderRow {
    MasterData master;
    TransPtrType firstTarget = 0;
    RecordNumber account = 0;
    DateType32 periodEnd;
    CheckState check;
};

template <class Header, class Visit>
void VisitHeaderColumns(const Family& family, Header& header, Visit visit) {
    visit("transaction_id", header.master.id);
    visit("target_id", header.firstTarget);
    visit("view_type", header.master.view);
    visit("transaction_date", header.master.date);
    visit(family.nameColumn, header.master.name);
    visit("account_id", header.account);
    visit("doc_num", header.master.number);
    visit("period_begin_date", header.master.periodBegin);
    visit("period_end_date", header.periodEnd);
    visit("to_be_printed_bool", header.check.toBePrinted);
    visit("online_state", header.check.onlineState);
    visit("ever_sent_bool", header.check.everSent);
    visit("assisted_service_id", header.master.assistedServiceId);
    visit("revision", header.master.revision);
    if (family.IsPaychecks()) return visit("in_progress_bool", header.master.isInProgress);
    visit("payment_template_id", header.master.paymentTemplate);
    visit("period_description", header.master.periodDescription);
    visit("settlement_date", header.master.settlementDate);
    visit("is_epayment_bool", header.master.isEPayment);
    visit("payee_address", header.master.payeeAddress);
}

/// The payroll item comes first, so that a reader can pass over a line having read nothing else.
template <class Line, class Visit>
void VisitLineColumns(const Family& family, TCritType::Detail detail, Line& line, Visit visit) {
    visit("payroll_item_id", line.payItem);
    visit("target_id", line.id);
    visit("transaction_date", line.date);
    visit("amount_amt", line.amount);
    visit("transaction_id", line.transactionId);
    visit("view_type", line.view);
    visit(family.nameColumn, line.transactionName);
    visit("wage_base_amt", line.wageBase);
    if (!family.IsPaychecks()) visit(family.effectiveDateColumn, line.effectiveDate);
    if (detail == TCritType::Detail::Essentials) return;
    visit("quantity", line.quantity);
    if (detail == TCritType::Detail::EssentialsAndQuantity) return;
    visit("next_target_id", line.nextId);
    visit("is_source_bool", line.isSource);
    visit("account_id", line.account);
    visit("name_id", line.name);
    visit("thru_date", line.thruDate);
    visit("income_subject_amt", line.incomeSubjectToTax);
    visit("rate", line.rate);
    visit("percentage_rate", line.percentageRate);
    visit("workers_comp_code_id", line.workersCompCode);
    visit("cleared_state", line.cleared);
    visit("memo", line.memo);
}

}  // namespace standin
