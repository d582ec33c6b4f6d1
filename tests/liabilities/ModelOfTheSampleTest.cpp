// A model kept open on the sample company while its lists change, against one built afresh.

#include "app/sample/Names.h"
#include "app/sample/SampleCompany.h"
#include "liabilities/LiabilitiesFixture.h"
#include "support/CompanyTest.h"

#include <standin/base/ClockControl.h>
#include <standin/company/Transactions.h>
#include <velquin/company/CCPayItem.h>

#include <functional>

using testing::IsEmpty;
using namespace velhost::sample;

namespace {

// Tells a test how often the listeners were called; the model handed over is not looked at.
struct Counter : FilingsAndPaymentsListener {
    void OnFilingsAndPaymentsChanged(IFilingsAndPaymentsModel* /*model*/) override { ++calls; }
    int calls = 0;
};

/// The sample company of 5 employees over a year, on Wednesday, 2026-05-20.
class ModelOfTheSampleTest : public CompanyTest {
protected:
    // The clock is set before the company is created, so that the sample data and the models built
    // later share one today.
    ModelOfTheSampleTest()
        : CompanyTest([](const std::string& path) {
              standin::SetClock(CreateDate(20, 5, 2026));
              return CreateCompany(path, {.employees = 5, .years = 1});
          }) {}

    /// Deletes the paycheck with the latest date.
    void DeleteNewestPaycheck() const {
        // The id breaks a tie between paychecks of one date, so that the choice does not vary from
        // run to run.
        const std::string id = Sql("SELECT transaction_id FROM es_paycheck_header ORDER BY transaction_date "
                                   "DESC, transaction_id "
                                   "DESC LIMIT 1")
                                   .at(0);
        ASSERT_TRUE(standin::DeleteTransaction(std::stoi(id), TVIEW_PAYCHECK).Succeeded());
    }
};

TEST_F(ModelOfTheSampleTest, IsBuiltWhenItsOwnerAsksFromTheListsThatTheSynchronisationLeft) {
    // A new rules version repairs a template first, and then an item that pays by the wrong template.
    Sql("UPDATE preferences SET rules_version = 'old';"
        "UPDATE payment_template SET rules_submit_method_id = 'FAX' WHERE name = 'CA Withholding';"
        "UPDATE payroll_item SET payment_template_id = (SELECT payment_template_id FROM payment_template "
        "    WHERE name = 'Federal 941/944/943') WHERE name = 'CA Withholding';");
    // The tables are changed before this model exists, and constructing it builds nothing: the
    // list stays empty and the listener uncalled until the build is asked for.
    FilingsAndPaymentsModel live;
    Counter counter;
    live.AttachListener(&counter);
    EXPECT_THAT(live.GetUpcomingPayments(), IsEmpty());
    EXPECT_EQ(counter.calls, 0);

    live.InitializeUpcomingPayments({}, {}, {});
    // A single build calls the listener twice.
    EXPECT_EQ(counter.calls, 2);
    EXPECT_EQ(HeldBy(&live), HeldBy());
}

TEST_F(ModelOfTheSampleTest, FollowsATemplateToAnotherScheduleAndAnItemToAnotherTemplate) {
    FilingsAndPaymentsModel live;
    live.InitializeUpcomingPayments({}, {}, {});
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"federal taxes paid monthly",
         [] {
             CPaymentTemplate payment = standin::FindElement<CPaymentTemplate>("Federal 941/944/943");
             payment.SetRulesFrequencyID("FED-MONTHLY");
             ASSERT_TRUE(payment.Save().Succeeded());
         }},
        {"federal withholding paid with the health insurance",
         [] {
             CCPayItem item = standin::FindElement<CCPayItem>(kFederalWithholding);
             item.SetPaymentTemplate(standin::FindElement<CPaymentTemplate>(kHealthInsurance));
             ASSERT_TRUE(item.Save().Succeeded());
         }},
    };
    // The changes add up: the second is made with the monthly schedule of the first still in
    // force. Deleting a paycheck after each one makes the model take lines out again under the
    // template and period that the change has just given them, which a model that remembered the
    // old filing would get wrong.
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_EQ(HeldBy(&live), HeldBy()) << name;
        DeleteNewestPaycheck();
        EXPECT_EQ(HeldBy(&live), HeldBy()) << name << ", and the newest paycheck deleted";
    }
}

}  // namespace
