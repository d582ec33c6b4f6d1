// The company's templates and payroll items against the rules: the builders that make them, and the
// synchronisation that repairs them when the rules change.

#include "app/sample/Names.h"
#include "support/OtherUser.h"
#include "support/SampleCompanyTest.h"

#include <tamsel/fileandpay/FileAndPayRulesDataSync.h>
#include <tamsel/fileandpay/PaymentTemplateBuilder.h>

#include <standin/company/Lists.h>
#include <standin/component/RulesComponent.h>
#include <velquin/company/CCPayItem.h>

using testing::ElementsAre;
using testing::IsEmpty;
using namespace velhost::sample;

namespace {

// Puts a company's stored templates, items and tax forms out of step with the rules through Sql,
// runs the synchronisation or a template builder, and reads the rows back. The stored rules
// version decides whether the synchronisation does anything, so most of these tests first set it
// to 'old'. A run that fails must leave that version old, because this is what makes the next run
// try again. The second fixture builds on the first and asks the builders directly which template
// a payroll item gets.
class RulesDataSyncTest : public SampleCompanyTest {
protected:
    static HRESULT Synchronize() { return FileAndPayRulesDataSync::GetInstance().SynchronizeData(); }

    std::string StoredVersion() const { return Sql("SELECT rules_version FROM preferences").front(); }

    /// The type and the rules ids of the template named `name`.
    std::string TemplateRow(const std::string& name) const {
        // Sql gives one text for each row, with its columns joined by a bar, so an empty id leaves
        // nothing between two bars. "1|CA-PIT|CA-MONTHLY|" lacks only the submit method, and
        // "2|||" is a template of type 2 with no rules ids at all. Taking the front needs a
        // template of that name to exist.
        return Sql("SELECT type, rules_template_id, rules_frequency_id, rules_submit_method_id FROM "
                   "payment_template WHERE name = '" +
                   name + "'")
            .front();
    }

    // Goes through the join, so the item must be bound to a template that exists. An item whose
    // payment_template_id is 0 gives no row, and there is no front to take.
    std::string TemplateOfItem(const std::string& item) const {
        return Sql("SELECT t.name FROM payroll_item i JOIN payment_template t USING (payment_template_id) "
                   "WHERE i.name = '" +
                   item + "'")
            .front();
    }
};

// Nothing here calls Synchronize: the state under test is what the fixture left when it opened the
// company.
TEST_F(RulesDataSyncTest, TheHostSynchronisedWhenItOpenedTheCompany) {
    EXPECT_EQ(StoredVersion(), standin::SampleRulesVersion());
    EXPECT_EQ(TemplateRow("Federal 941/944/943"), "1|FED-941|FED-SEMIWEEKLY|EFE-EPAY");
    EXPECT_EQ(TemplateOfItem(kMedicareCompany), "Federal 941/944/943");
    EXPECT_EQ(TemplateOfItem(kStateUnemployment), "CA Unemployment");
    EXPECT_EQ(TemplateOfItem(kHealthInsurance), "Health Insurance");
}

TEST_F(RulesDataSyncTest, ANewRulesVersionRepairsWhatTheRulesNoLongerAccept) {
    // Each statement breaks one thing, so that each expectation below has one cause: an unknown
    // template id, unknown submit methods and frequencies, a user's schedule where none is
    // allowed, an item bound to the wrong template, and a tax form with two unknown ids. Without
    // the 'old' version the synchronisation would leave all of it alone.
    Sql("UPDATE preferences SET rules_version = 'old';"
        "UPDATE payment_template SET rules_template_id = 'FED-999' WHERE name = 'Federal Unemployment (940)';"
        "UPDATE payment_template SET rules_submit_method_id = 'FAX' WHERE name = 'CA Withholding';"
        "UPDATE payment_template SET rules_frequency_id = 'FED-DAILY' WHERE name = 'Federal 941/944/943';"
        "UPDATE payment_template SET rules_submit_method_id = 'FAX' WHERE name = 'Health Insurance';"
        "UPDATE payment_template SET uses_preferred_dates = 1, user_frequency = 2 WHERE name = 'CA "
        "Unemployment';"
        "UPDATE payroll_item SET payment_template_id = (SELECT payment_template_id FROM payment_template "
        "    WHERE name = 'Federal 941/944/943') WHERE name = 'CA Withholding';"
        "UPDATE payroll_tax_form_template SET rules_submit_method_id = 'FAX', rules_frequency_id = 'WEEKLY' "
        "    WHERE rules_form_template_id = 'CA-DE9';");

    EXPECT_EQ(Synchronize(), S_OK);
    EXPECT_EQ(StoredVersion(), standin::SampleRulesVersion());
    // An unknown template id costs the template its binding: it turns from type 1 to type 2 and
    // loses all three ids. An unknown frequency or submit method costs only that one id, as the
    // next two rows show.
    EXPECT_EQ(TemplateRow("Federal Unemployment (940)"), "2|||");
    EXPECT_EQ(TemplateRow("CA Withholding"), "1|CA-PIT|CA-MONTHLY|");
    EXPECT_EQ(TemplateRow("Federal 941/944/943"), "1|FED-941||EFE-EPAY");
    // The state does not let its unemployment be paid by the user's schedule.
    EXPECT_EQ(TemplateRow("CA Unemployment"), "1|CA-UI||EFE-EPAY");
    EXPECT_THAT(Sql("SELECT uses_preferred_dates, user_frequency FROM payment_template WHERE name = 'CA "
                    "Unemployment'"),
                ElementsAre("0|0"));
    // A template that the user keeps is none of the rules' business.
    EXPECT_EQ(TemplateRow("Health Insurance"), "2|||FAX");
    EXPECT_EQ(TemplateOfItem(kStateWithholding), "CA Withholding");
    // Nothing is left to bind the unemployment tax to the rules, so the builders made a new template.
    const std::vector<std::string> unemployment =
        Sql("SELECT t.type, t.rules_template_id, length(t.name) FROM payroll_item i JOIN payment_template t "
            "USING (payment_template_id) WHERE i.name = 'Federal Unemployment'");
    // The item has moved to another template: the one it had no longer carries FED-940, and its
    // name has 26 characters, not 36.
    EXPECT_THAT(unemployment, ElementsAre("1|FED-940|36"));
    EXPECT_THAT(Sql("SELECT rules_submit_method_id, rules_frequency_id FROM payroll_tax_form_template "
                    "WHERE rules_form_template_id = 'CA-DE9'"),
                ElementsAre("|"));
    // Repairs are not errors, so a run that changes this much still logs nothing.
    EXPECT_THAT(log.Texts(), IsEmpty());
}

TEST_F(RulesDataSyncTest, TheSameVersionLeavesEverythingAsItIs) {
    // The version stays as the host stored it, so even a submit method that the test above sees
    // cleared must survive here.
    Sql("UPDATE payment_template SET rules_submit_method_id = 'FAX' WHERE name = 'CA Withholding'");
    EXPECT_EQ(Synchronize(), S_OK);
    EXPECT_EQ(TemplateRow("CA Withholding"), "1|CA-PIT|CA-MONTHLY|FAX");
}

TEST_F(RulesDataSyncTest, AnItemThatAnotherUserHoldsLeavesTheVersionOld) {
    // The item is bound to no template, so the synchronisation has to write to it, and for that it
    // needs the lock that the other user holds.
    Sql("UPDATE preferences SET rules_version = 'old';"
        "UPDATE payroll_item SET payment_template_id = 0 WHERE name = 'CA Withholding';");
    const OtherUser other(host, [] {
        // The element is static so that it outlives the lambda; a local one would be destroyed on
        // return, before Synchronize meets the lock.
        static CCPayItem held = standin::FindElement<CCPayItem>(kStateWithholding);
        held.AcquireWriteLock();
    });

    // The caller gets the reason of the refusal, and the version is not moved on, so the unbound
    // item is tried again by a later run.
    EXPECT_EQ(Synchronize(), E_ACCESSDENIED);
    EXPECT_EQ(StoredVersion(), "old");
    EXPECT_THAT(log.Texts(), ElementsAre("Can not lock the payroll item element."));
    EXPECT_EQ(log.Lines().front().context.source, std::string_view("fileandpayrulesdatasync"));
}

// Federal unemployment's form has a frequency that the rules do not know, and another form is obsolete.
TEST_F(RulesDataSyncTest, AnObsoleteTaxFormIsPassedOverWhereverItStands) {
    // The obsolete form stands once before the form to repair and once at the end of the table.
    // The first place shows that the loop goes on after an unknown form, the last that such a form
    // does not become the result of the whole run. Form 1 is not FED-940, or the query below would
    // find no row.
    const std::pair<const char*, const char*> cases[] = {
        {"first",
         "UPDATE payroll_tax_form_template SET rules_form_template_id = 'FED-OLD' WHERE "
         "tax_form_template_id = 1"},
        {"last", "INSERT INTO payroll_tax_form_template (rules_form_template_id) VALUES ('FED-GONE')"},
    };
    for (const auto& [where, obsolete] : cases) {
        SCOPED_TRACE(where);
        // Both rounds work on the same company, so the old version and the unknown frequency must
        // be set again: the first round has already repaired them.
        Sql(std::string("UPDATE preferences SET rules_version = 'old';"
                        "UPDATE payroll_tax_form_template SET rules_frequency_id = 'WEEKLY' WHERE "
                        "rules_form_template_id = 'FED-940';") +
            obsolete);
        EXPECT_EQ(Synchronize(), S_OK);
        EXPECT_EQ(StoredVersion(), standin::SampleRulesVersion());
        EXPECT_THAT(Sql("SELECT rules_frequency_id FROM payroll_tax_form_template WHERE "
                        "rules_form_template_id = 'FED-940'"),
                    ElementsAre(""));
    }
}

TEST_F(RulesDataSyncTest, TaxFormsThatCannotAllBeReadLeaveTheVersionOld) {
    // The third row cannot be read; the two before it are sound.
    Sql("UPDATE preferences SET rules_version = 'old';"
        "ALTER TABLE payroll_tax_form_template RENAME TO stored;"
        "CREATE VIEW payroll_tax_form_template AS SELECT tax_form_template_id, rules_form_template_id, "
        "rules_submit_method_id, CASE WHEN tax_form_template_id = 3 THEN json('{') ELSE rules_frequency_id "
        "END "
        "AS rules_frequency_id FROM stored;");

    // SQLite raises an error for json('{') only when it evaluates the third row, so two rows
    // arrive before the reading breaks off. A list cut short like this must not pass for the whole
    // one. The test asks for some failure, not for a certain code.
    EXPECT_TRUE(FAILED(Synchronize()));
    EXPECT_EQ(StoredVersion(), "old");
}

TEST_F(RulesDataSyncTest, ATaxFormRepairThatCannotBeSavedLeavesTheVersionOld) {
    // The first template needs a repair that the file refuses; the last one is sound.
    Sql("UPDATE preferences SET rules_version = 'old';"
        "UPDATE payroll_tax_form_template SET rules_submit_method_id = 'FAX' WHERE tax_form_template_id = 1;"
        "CREATE TRIGGER refuse BEFORE UPDATE ON payroll_tax_form_template BEGIN SELECT RAISE(ABORT, 'no'); "
        "END;");
    // There must be a sound form after the refused one; otherwise the test could not tell whether
    // a later success hides the earlier failure.
    ASSERT_GT(std::stoi(Sql("SELECT count(*) FROM payroll_tax_form_template").front()), 1);

    // The trigger refuses every update of the table. It is created after the test's own update of
    // form 1, which it would have refused too.
    EXPECT_EQ(Synchronize(), E_FAIL);
    EXPECT_EQ(StoredVersion(), "old");

    // With the trigger gone, the same call succeeds and clears the submit method. It has work to
    // do only because the failed run left the version old.
    Sql("DROP TRIGGER refuse");
    EXPECT_EQ(Synchronize(), S_OK);
    EXPECT_EQ(StoredVersion(), standin::SampleRulesVersion());
    EXPECT_THAT(Sql("SELECT rules_submit_method_id FROM payroll_tax_form_template WHERE tax_form_template_id "
                    "= 1"),
                ElementsAre(""));
}

/// Lets a test ask for a name as a builder would.
class NamingBuilder : public PaymentTemplateUserDefinedBuilder {
public:
    using PaymentTemplateUserDefinedBuilder::GetNonDuplicateName;
    using PaymentTemplateUserDefinedBuilder::PaymentTemplateUserDefinedBuilder;
};

class PaymentTemplateBuilderTest : public RulesDataSyncTest {
protected:
    // The tax law decides what the item will ask for: 0 leads to a template of the user's own,
    // while 2 leads to the rules' FED-941. The tax authority comes back as the vendor of a
    // template built for the item.
    static CCPayItem NewDeduction(const char* name, std::int32_t taxLaw = 0) {
        return standin::AddElement<CCPayItem>(
            name,
            {.type = PayItemType::Deduction, .taxLaw = taxLaw, .taxAuthority = Named<CName>(kHealthInsurer)});
    }

    // GetInstance hands over a raw pointer that the caller must delete, or null for an item that
    // needs no template, such as the salary.
    static std::unique_ptr<PaymentTemplateAbstractBuilder> BuilderFor(const CCPayItem& item) {
        return std::unique_ptr<PaymentTemplateAbstractBuilder>(
            PaymentTemplateAbstractBuilder::GetInstance(item));
    }

    int TemplateCount() const { return std::stoi(Sql("SELECT count(*) FROM payment_template").front()); }
};

TEST_F(PaymentTemplateBuilderTest, TheItemChoosesTheBuilder) {
    EXPECT_EQ(BuilderFor(standin::FindElement<CCPayItem>(kSalary)), nullptr);

    const auto kept = BuilderFor(standin::FindElement<CCPayItem>(kHealthInsurance));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetPaymentTemplateType(), PaymentTemplateTypeType::UserDefined);
    EXPECT_EQ(kept->GetRulesPaymentTemplateID(), "");
    // The director only borrows the builder, which is why the test can go on asking it afterwards.
    // The item already has a template, so building succeeds by finding that one.
    EXPECT_EQ(PaymentTemplateDirector().BuildPaymentTemplate(kept.get()), S_OK);
    EXPECT_FALSE(kept->IsPaymentTemplateNew());
    EXPECT_EQ(kept->GetPaymentTemplate().GetName(), "Health Insurance");

    // A new item of tax law 2 has no template yet, but the company has one for FED-941. The rules'
    // templates are shared, so the builder takes that one and makes no second.
    const auto rules = BuilderFor(NewDeduction("Extra Social Security", 2));
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->GetPaymentTemplateType(), PaymentTemplateTypeType::RulesDefined);
    EXPECT_EQ(rules->GetRulesPaymentTemplateID(), "FED-941");
    EXPECT_EQ(rules->GetName(), "Federal 941/944/943");
    EXPECT_EQ(rules->BuildPaymentTemplate(), S_OK);
    EXPECT_FALSE(rules->IsPaymentTemplateNew());
    EXPECT_EQ(rules->GetPaymentTemplate().GetName(), "Federal 941/944/943");

    EXPECT_EQ(PaymentTemplateDirector().BuildPaymentTemplate(nullptr), E_INVALIDARG);
}

TEST_F(PaymentTemplateBuilderTest, EachItemOfTheUserGetsATemplateOfItsOwn) {
    const int before = TemplateCount();
    std::vector<Util::TString> names;
    for (const char* name : {"Dental", "Vision"}) {
        const auto builder = BuilderFor(NewDeduction(name));
        ASSERT_EQ(builder->BuildPaymentTemplate(), S_OK);
        EXPECT_TRUE(builder->IsPaymentTemplateNew());
        const CPaymentTemplate& payment = builder->GetPaymentTemplate();
        EXPECT_TRUE(payment.IsUserDefined());
        EXPECT_EQ(payment.GetVendor().GetName(), kHealthInsurer);
        EXPECT_EQ(payment.GetName().Length(), 36U);
        // The name must be the same each time it is asked for: the builder still gives the one it
        // stored in the template.
        EXPECT_EQ(builder->GetName(), payment.GetName());
        names.push_back(payment.GetName());
    }
    // Both items have the same vendor and no tax law, and still they share neither a name nor a
    // template.
    EXPECT_NE(names.front(), names.back());
    EXPECT_EQ(TemplateCount(), before + 2);
}

TEST_F(PaymentTemplateBuilderTest, NothingIsBuiltForAnInvalidItemOrNoTemplateOrWhileAnotherUserAddsOne) {
    EXPECT_EQ(PaymentTemplateUserDefinedBuilder(CCPayItem()).BuildPaymentTemplate(), E_ABORT);

    const CCPayItem item = NewDeduction("Dental");
    // Static for the same reason as the held item above: the list must stay locked while the
    // builder tries to add to it.
    const OtherUser other(host, [] { static CLockBase held = EdListLockList(GetPaymentTemplateListPtr()); });
    const auto builder = BuilderFor(item);
    EXPECT_EQ(builder->BuildPaymentTemplate(), E_ACCESSDENIED);
    EXPECT_FALSE(builder->IsPaymentTemplateNew());
    EXPECT_FALSE(builder->GetPaymentTemplate().IsValid());

    // The first item has no tax law and gets the user's kind of builder; the second has tax law 3
    // and gets the rules' kind. The check for null must hold in both.
    const std::unique_ptr<PaymentTemplateAbstractBuilder> both[] = {
        BuilderFor(item), BuilderFor(NewDeduction("Extra Medicare", 3))};
    // Both kinds of builder refuse to fill no template.
    for (const auto& each : both) EXPECT_EQ(each->BuildPaymentTemplateContent(nullptr), E_INVALIDARG);
    // The entries stand in the order of the calls, with one for each refusal. The last text comes
    // twice, once from each kind of builder.
    EXPECT_THAT(log.Texts(), ElementsAre("Can not build a payment template from an invalid payroll item.",
                                         "Can not lock the payment template edlist.",
                                         "The payment template pointer parameter is null.",
                                         "The payment template pointer parameter is null."));
}

TEST_F(PaymentTemplateBuilderTest, ATakenNameGetsANumberAndStillFits) {
    NamingBuilder builder(NewDeduction("Dental"));
    CPaymentTemplate fresh(kNewRecordNumber);
    EXPECT_EQ(builder.GetNonDuplicateName(&fresh, "Vision"), "Vision");
    // The name itself counts as the first, so numbering begins at 2.
    EXPECT_EQ(builder.GetNonDuplicateName(&fresh, "Health Insurance"), "Health Insurance 2");

    // With " 2" added, 49 characters would become 51. The builder cuts one x from the name, not
    // the number from its end, and the result has 50.
    const std::string longest(49, 'x');
    standin::AddElement<CPaymentTemplate>(longest.c_str(), {.type = PaymentTemplateTypeType::UserDefined});
    EXPECT_EQ(builder.GetNonDuplicateName(&fresh, longest.c_str()).View(), std::string(48, 'x') + " 2");
}

}  // namespace
