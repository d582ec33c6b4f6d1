#pragma once

#include "support/ComFaults.h"
#include "support/PayrollTest.h"

#include <tamsel/liabilities/FilingsAndPaymentsModel.h>

/// What a payment shows, to compare in a failure message.
struct Shown {
    Util::TString name;
    DateType32 begin;
    DateType32 end;
    DateType32 due;
    BalType amountDue;
    BalType net;

    friend bool operator==(const Shown&, const Shown&) = default;
};
void PrintTo(const Shown& shown, std::ostream* out);

/// What a payment holds of one payroll item. The liability check is written from what is unmatched.
struct ItemHeld {
    RecordNumber item;
    BalType owed;
    BalType unmatched;
    BalType wageBase;

    friend bool operator==(const ItemHeld&, const ItemHeld&) = default;
};
void PrintTo(const ItemHeld& item, std::ostream* out);

/// A payment made, as the details of a payment it was applied to show it.
struct AppliedHeld {
    TransPtrType line;
    BalType amount;
    BalType applied;

    friend bool operator==(const AppliedHeld&, const AppliedHeld&) = default;
};

/// All that a payment holds for the pane, for its details and for the check written from it.
struct Held {
    Shown shown;
    Util::TString payee;
    Util::TString period;
    /// Of the schedule that the payment follows.
    std::uint32_t dueTime;
    DateType32 latest;
    std::vector<ItemHeld> items;
    /// The owed lines, by record number; the details sort them themselves.
    std::vector<TransPtrType> lines;
    /// In the order in which they were applied.
    std::vector<AppliedHeld> applied;

    friend bool operator==(const Held&, const Held&) = default;
};
void PrintTo(const Held& held, std::ostream* out);

/// All that a model holds for its listeners: its payments, and what it found amiss with the templates.
struct ModelHeld {
    std::vector<Held> payments;
    bool hasInvalidTemplates;
    bool hasTemplatesWithoutSchedule;

    friend bool operator==(const ModelHeld&, const ModelHeld&) = default;
};
void PrintTo(const ModelHeld& held, std::ostream* out);

/// A model that has been built.
std::unique_ptr<FilingsAndPaymentsModel> BuiltModel();
/// Of a model built afresh, or of `model`.
std::vector<Shown> ShownPayments(IFilingsAndPaymentsModel* model = nullptr);
ModelHeld HeldBy(IFilingsAndPaymentsModel* model = nullptr);

/// A company whose federal withholding and company tax are paid monthly by a rules-defined template of the
/// sample rules, and whose health insurance is paid quarterly, 31 days after each quarter, by a user-defined
/// one.
class LiabilitiesTest : public PayrollTest {
protected:
    LiabilitiesTest();

    static RecordNumber AddTemplate(const char* name, const PaymentTemplateFields& fields);
    static void UseTemplate(RecordNumber item, RecordNumber paymentTemplate);

    /// Counts the questions to the rules.
    ComFaults calls;
    const RecordNumber federal;
    const RecordNumber insurer;
    const RecordNumber insurance;
    const RecordNumber insuranceTemplate;
};
