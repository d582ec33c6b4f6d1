// `velhost pay` on a company file that another program has changed so that the check cannot be stored as it
// is: the save is refused, the user is told why, nothing is written and velhost fails.

#include "support/CompanyTest.h"
#include "support/Process.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class PayRefusal : public testing::Test {
protected:
    PayRefusal() { Velhost({"new", "--employees", "1", "--years", "1"}); }

    ProcessResult Velhost(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), {"--today", "2024-03-28", "--yes"});
        // The service accepts the e-payments, so that only the company file can refuse.
        return RunVelhost(home, std::move(arguments), {}, GatewayCredentials());
    }

    std::vector<std::string> Sql(const std::string& statements) const {
        return RunSql(home.Path("company.db"), statements);
    }

    /// How many liability checks and lines there are, and the counter of ids.
    std::vector<std::string> Stored() const {
        return Sql(
            "SELECT count(*) FROM es_liability_payment_header; SELECT count(*) FROM "
            "es_liability_payment_lineitem; SELECT last_id FROM es_id_sequence");
    }

    TempFolder home;
};

TEST_F(PayRefusal, ACounterSetBackGivesNoIdThatIsInUse) {
    Sql("UPDATE es_id_sequence SET last_id = 1");
    const ProcessResult paid = Velhost({"pay", "1"});
    EXPECT_EQ(paid.exitCode, 0) << paid.err;
    EXPECT_THAT(Sql("SELECT count(*) FROM es_liability_payment_header JOIN es_paycheck_header USING "
                    "(transaction_id); SELECT count(*) FROM es_liability_payment_lineitem JOIN "
                    "es_paycheck_lineitem USING (target_id)"),
                ElementsAre("0", "0"));
    EXPECT_THAT(Velhost({"repair"}).err, HasSubstr("No damaged"));
}

TEST_F(PayRefusal, ACheckThatCannotBeStoredIsRefusedAndSaysWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"UPDATE es_id_sequence SET last_id = 4294967294",
         "The company file has no ids left for new transactions"},
        {"UPDATE es_id_sequence SET last_id = 9223372036854775807",
         "The company file has no ids left for new transactions"},
        // The largest that the file holds, which counts as a little more once it is read.
        {"UPDATE es_paycheck_lineitem SET amount_amt = -9223372036854775807 WHERE amount_amt < 0 AND "
         "is_source_bool = 0 AND payroll_item_id IS NOT NULL",
         "is too large for the company file"},
    };
    const std::string counter = Sql("SELECT last_id FROM es_id_sequence").at(0);
    for (const auto& [change, reason] : cases) {
        Sql(change);
        const std::vector<std::string> before = Stored();
        const ProcessResult paid = Velhost({"pay", "1"});
        EXPECT_EQ(paid.exitCode, 1) << change;
        EXPECT_THAT(paid.err, AllOf(HasSubstr("The check was not recorded"), HasSubstr(reason))) << change;
        EXPECT_EQ(Stored(), before) << change;
        Sql("UPDATE es_id_sequence SET last_id = " + counter);
    }
}

}  // namespace
