/*
 * Checks that a payroll subscription is saved in the company file and read back when it is
 * reopened, and that the cached record changes only when an update is asked for.
 */
#include "support/CompanyTest.h"

#include <standin/payroll/Subscription.h>
#include <velquin/payroll/PayrollValidator.h>

namespace {

using PayrollService = CompanyTest;

TEST_F(PayrollService, KeepsTheSubscriptionInTheCompanyFile) {
    EXPECT_EQ(CachedClassicServiceRecord(), nullptr);
    standin::Subscription subscription = standin::PaidSubscription();
    subscription.features[FSFeature::DirectDeposit] = FeatureStatus::Verified;

    ASSERT_TRUE(standin::SaveSubscription(subscription).Succeeded());
    // Reopening makes the comparison below one with what the file holds.
    Reopen();

    ASSERT_NE(CachedClassicServiceRecord(), nullptr);
    EXPECT_TRUE(CachedClassicServiceRecord()->GetDetails() == subscription);
    EXPECT_TRUE(PSTestServiceStatus(PSService::DirectDeposit, PSStatus::Verified));
    // A verified feature does not also count as active.
    EXPECT_FALSE(PSTestServiceStatus(PSService::DirectDeposit, PSStatus::Active));
    // The end date is the last valid day.
    EXPECT_TRUE(ValidatePayroll(subscription.endDate));
    EXPECT_FALSE(ValidatePayroll(DateAdd(subscription.endDate, 1)));
}

TEST_F(PayrollService, LearnsOfALapseWithTheNextUpdate) {
    standin::SaveSubscription(standin::PaidSubscription());
    // Changes the row behind the program's back, so the cached record still answers as active
    // until the update. Afterwards the feature stays included in the subscription but is no longer
    // active.
    Sql("UPDATE payroll_service SET status = 3");
    EXPECT_TRUE(IsActiveEFileAndPay());

    UpdatePayrollInfoEx(WhatClassicService());

    EXPECT_FALSE(IsActiveEFileAndPay());
    EXPECT_TRUE(IsFeatureIncluded(FSFeature::EFileAndPay));
    EXPECT_EQ(PayrollValidator::GetPayrollValidator()->GetStatusCode(), SubscriptionCode::Expired);
}

}  // namespace
