/*
 * Opens a transaction list on a payroll company, changes the company by recording, deleting, raw
 * SQL and a second user, and compares what the list was told with an exact sequence. Follower is
 * both the list and a subscriber to change notifications, and writes both streams into one vector,
 * so the tests also pin their relative order. Follow() empties that vector and opens the list,
 * Owe() and Pay() record a withheld tax and its payment, and Take() hands over what was heard
 * since the last Take().
 */
#include "support/OtherUser.h"
#include "support/PayrollTest.h"

#include <standin/company/Transactions.h>
#include <velquin/base/Notify.h>
#include <velquin/company/CTxList.h>
#include <velquin/company/TransactionEvents.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// Writes down the messages of its list and the codes of the notifications.
class Follower final : public CTxList<ItemInTxListTag>, CNotify<CNotifyDataTransChanged> {
public:
    std::vector<std::string> Take() { return std::exchange(m_heard, {}); }

    // Starts as an empty lambda because Hear() calls it without a check, and calling an empty
    // std::function throws.
    std::function<void()> afterLine = [] {};

private:
    static std::string Amount(const TargType* line) { return Money2Str(line->GetAmount()).c_str(); }
    void Hear(const std::string& text) {
        // The text is stored before the hook runs, so a line whose hook closes the list is still
        // written down.
        m_heard.push_back(text);
        afterLine();
    }

    void OnListRefreshed() override { m_heard.emplace_back("refreshed"); }
    void OnLineAdded(const TxListChange* change) override { Hear("added " + Amount(change->newLine)); }
    void OnLineRemoved(const TxListChange* change) override { Hear("removed " + Amount(change->oldLine)); }
    void OnLineChanged(const TxListChange* change) override {
        Hear(Amount(change->oldLine) + " to " + Amount(change->newLine));
    }
    void OnNotify(const CNotifyDataTransChanged* change) override {
        // Only the Done code adds the view type to its text, as in "17 view 20"; the other codes
        // are written bare.
        const bool isDone = change->code == CNotifyDataTransChanged::Code::Done;
        m_heard.push_back(std::to_string(static_cast<int>(change->code)) +
                          (isDone ? " view " + std::to_string(change->viewType) : ""));
    }

    std::vector<std::string> m_heard;
};

class TxList : public PayrollTest {
protected:
    /// The two taxes, as far as they count for May.
    TCritType Taxes() const {
        TCritType criteria{.dateKind = TCritType::DateKind::PayrollEffectiveDate,
                           .from = kMay1,
                           .to = kMay31,
                           .payItems = BitMap(),
                           .detail = TCritType::Detail::Essentials};
        // payItems was given an empty BitMap above, so there is a map to set the two bits in.
        criteria.payItems->SetBitN(withholding);
        criteria.payItems->SetBitN(companyTax);
        return criteria;
    }

    void Follow(const TCritType& criteria) {
        // Drops what earlier steps left behind. A failed ASSERT below leaves only this method, so
        // the calling test would still run on.
        list.Take();
        ASSERT_EQ(list.OpenList(criteria), S_OK);
    }

    TransPtrType Owe(DateType32 date, const BalType& amount) const {
        // Callers give the debt as a positive amount and it is stored negated: 110 becomes a line
        // of -110.00.
        return RecordPaycheck(date, {{salary, "1000"_usd}, {withholding, BalNegate(amount)}});
    }

    Util::Status Pay(RecordNumber item, const BalType& amount) const {
        TransTag check = ToTransaction(MakeLiabilityCheck(kMay1, kMay31, {{item, amount}}));
        return standin::RecordTransaction(check);
    }

    static constexpr DateType32 kMay1 = CreateDate(1, 5, 2024);
    static constexpr DateType32 kMay31 = CreateDate(31, 5, 2024);

    Follower list;
};

TEST_F(TxList, OpensWithTheSelectedLines) {
    Owe("2024-04-30"_date, "1"_usd);
    Owe(kMay1, "2"_usd);
    Owe(kMay31, "3"_usd);
    Owe("2024-06-01"_date, "4"_usd);
    RecordLiabilityCheck(kMay1, kMay31, {{withholding, "5"_usd}});
    // This check pays for April but is dated 15 May, so the list by effective date leaves it out
    // and the list by transaction date takes it in. For the 5.00 check above it is the other way
    // round.
    auto forApril = MakeLiabilityCheck("2024-04-01"_date, "2024-04-30"_date, {{withholding, "6"_usd}});
    forApril.date = "2024-05-15"_date;
    forApril.view = TVIEW_PRIORPMT;
    standin::Record(forApril);

    TCritType criteria = Taxes();
    Follow(criteria);
    EXPECT_THAT(list.Take(), ElementsAre("added -2.00", "added -3.00", "added 5.00"));

    criteria.dateKind = TCritType::DateKind::TransactionDate;
    Follow(criteria);
    EXPECT_THAT(list.Take(), ElementsAre("added -2.00", "added -3.00", "added 6.00"));

    // Without dates or items the view alone selects, so both sides of the 5.00 check appear, and
    // the 6.00 one stays out because of its different view.
    Follow({.views = {TVIEW_LIABCHECK}});
    EXPECT_THAT(list.Take(), ElementsAre("added -5.00", "added 5.00"));
}

TEST_F(TxList, FollowsATransactionThroughItsLife) {
    Follow(Taxes());
    const TransPtrType id = Owe(kMay1, "110"_usd);
    EXPECT_THAT(list.Take(), ElementsAre("4", "added -110.00", "8", "17 view 20"));

    TransTag paycheck;
    ASSERT_TRUE(TransTag::ReadTrans(id, TVIEW_PAYCHECK, &paycheck).Succeeded());
    const auto save = [&] {
        paycheck.Balance();
        EXPECT_TRUE(standin::RecordTransaction(paycheck).Succeeded());
        return list.Take();
    };

    paycheck.GetTarget(2)->SetAllAmounts("-120"_usd);
    paycheck.AddTarget({.payItem = companyTax, .amount = "-62"_usd});
    EXPECT_THAT(save(), ElementsAre("4", "-110.00 to -120.00", "added -62.00", "8", "17 view 20"));

    // Cuts off the third target, the company tax just added. The withholding line that stays is
    // still reported as changed, from -120.00 to -120.00.
    paycheck.SetTotTargets(2);
    EXPECT_THAT(save(), ElementsAre("4", "-120.00 to -120.00", "removed -62.00", "8", "17 view 20"));

    // Leaving the date range counts as a removal for this list, although the paycheck still
    // exists; the move back to 31 May, the last day included, is an addition.
    paycheck.GetMaster().SetDate("2024-06-01"_date);
    EXPECT_THAT(save(), ElementsAre("4", "removed -120.00", "8", "17 view 20"));

    paycheck.GetMaster().SetDate(kMay31);
    EXPECT_THAT(save(), ElementsAre("4", "added -120.00", "8", "17 view 20"));

    EXPECT_TRUE(standin::DeleteTransaction(id, TVIEW_PAYCHECK).Succeeded());
    EXPECT_THAT(list.Take(), ElementsAre("4", "removed -120.00", "8", "17 view 20"));
}

TEST_F(TxList, FallsSilentWhenItOrTheCompanyCloses) {
    Follow(Taxes());
    // Closing from within the callback must stop the second line, -2.00, of the same paycheck. The
    // notifications still arrive, as they do not depend on the open list.
    list.afterLine = [&] { list.CloseList(); };
    RecordPaycheck(kMay1, {{withholding, "-1"_usd}, {withholding, "-2"_usd}});
    EXPECT_THAT(list.Take(), ElementsAre("4", "added -1.00", "8", "17 view 20"));

    // Without this reset the hook would close the list again at the next line.
    list.afterLine = [] {};
    Follow(Taxes());
    Reopen();
    list.Take();
    Owe(kMay1, "3"_usd);
    EXPECT_THAT(list.Take(), ElementsAre("4", "8", "17 view 20"));
}

TEST_F(TxList, ALiabilityThatAnotherProcessHasPaidIsNotPaidAgain) {
    RecordPaycheck(kMay1, {{withholding, "-110"_usd}}, {{companyTax, "-62"_usd}});
    Follow(Taxes());
    // The other user pays 100 of the 110 withheld, and this list is not told of it.
    const OtherUser other(host, [&] { Pay(withholding, "100"_usd); });

    EXPECT_TRUE(Pay(companyTax, "62"_usd).Succeeded());
    // The second attempt shows that a refusal does not itself bring the list up to date. The two
    // headers counted below are the other user's 100 and the company tax of 62.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT(Pay(withholding, "110"_usd).Reason(), HasSubstr("Another user"));
    EXPECT_THAT(Sql("SELECT COUNT(*) FROM es_liability_payment_header"), ElementsAre("2"));

    list.Take();
    EXPECT_TRUE(standin::RefreshTransactionLists().Succeeded());
    EXPECT_THAT(list.Take(), ElementsAre("6", "added 100.00", "14", "refreshed"));
    // After the refresh the list knows of the 100 paid, so the remaining 110 - 100 = 10 is
    // accepted.
    EXPECT_TRUE(Pay(withholding, "10"_usd).Succeeded());
}

TEST_F(TxList, IsNotToldOfTheRemovalOfALineThatItNeverHad) {
    Follow(Taxes());
    const OtherUser other(host, [&] { Owe(kMay1, "110"_usd); });

    // Relies on the other user's paycheck having transaction number 1. No "removed" line may
    // follow, since the list never reported it as added.
    EXPECT_TRUE(standin::DeleteTransaction(1, TVIEW_PAYCHECK).Succeeded());
    EXPECT_THAT(list.Take(), ElementsAre("4", "8", "17 view 20"));
}

TEST_F(TxList, OnlyChangesToTheChecksOwnItemsRefuseIt) {
    RecordPaycheck(kMay1, {{withholding, "-110"_usd}}, {{companyTax, "-62"_usd}});
    Owe("2024-04-01"_date, "100"_usd);
    Follow(Taxes());

    // Changes the tables behind the list's back: the April line lies outside the period that Pay()
    // covers, while the company tax owed for May grows from 62.00 to 62.01.
    Sql("DELETE FROM es_paycheck_lineitem WHERE transaction_date < '2024-05-01';"
        "UPDATE es_paycheck_lineitem SET amount_amt = amount_amt - 1000 WHERE payroll_item_id = " +
        std::to_string(companyTax));

    // Two payments in a row, 50 + 60 = 110, show that the program's own first payment does not
    // count as a foreign change.
    EXPECT_TRUE(Pay(withholding, "50"_usd).Succeeded());
    EXPECT_TRUE(Pay(withholding, "60"_usd).Succeeded());
    EXPECT_TRUE(Pay(companyTax, "62"_usd).Failed());
    // Opening the list again reads the changed line, after which the new amount can be paid.
    Follow(Taxes());
    EXPECT_TRUE(Pay(companyTax, "62.01"_usd).Succeeded());
}

TEST_F(TxList, IsNotOpenWhenItsLinesCannotBeRead) {
    Sql("DROP TABLE es_paycheck_lineitem");
    EXPECT_TRUE(FAILED(list.OpenList(Taxes())));
    EXPECT_THAT(list.Take(), IsEmpty());
}

}  // namespace
