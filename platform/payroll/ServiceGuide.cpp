#include "base/ProcessWide.h"
#include "payroll/ServiceRecord.h"

#include <velquin/base/Clock.h>
#include <velquin/base/Strings.h>
#include <velquin/payroll/ServiceGuide.h>

#include <algorithm>
#include <vector>

namespace {

struct Offer {
    FSService kind;
    const char* name;
    /// Null for a service that goes by the product's name.
    const char* brand;
    PayrollMenuState menus;
    std::vector<FSFeature> features;
};

struct Offers {
    using enum FSFeature;
    using Menus = PayrollMenuState;

    std::vector<Offer> all = {
        {FSService::None, "Velquin Payroll", nullptr, Menus::None, {}},
        {FSService::Manual, "Manual payroll", "Manual", Menus::Manual, {NoTaxForms}},
        {FSService::Basic,
         "Velquin Basic Payroll",
         nullptr,
         Menus::FirstDoItYourself,
         {DirectDeposit, NoTaxForms}},
        {FSService::Standard,
         "Velquin Standard Payroll",
         nullptr,
         Menus::FirstDoItYourself,
         {DirectDeposit, FederalFormsOnly}},
        {FSService::Enhanced,
         "Velquin Enhanced Payroll",
         nullptr,
         Menus::FirstDoItYourself,
         {DirectDeposit, EFileAndPay, WorkersComp, ClientReadyReports, AfterTheFactPayroll}},
        {FSService::Assisted,
         "Assisted Payroll",
         "Assisted",
         Menus::FirstAssisted,
         {DirectDeposit, TaxService, WorkersComp}},
        {FSService::Disk, "Velquin Disk Delivery", nullptr, Menus::LastDoItYourself, {FederalFormsOnly}},
    };
};

const Offer& OfferOf(FSService kind) {
    const std::vector<Offer>& offers = standin::ProcessWide<Offers>().all;
    const auto found = std::ranges::find(offers, kind, &Offer::kind);
    return found == offers.end() ? offers.front() : *found;
}

}  // namespace

Util::TString EmployeeManagement::ServicesGuide::GetWKRServiceName(ServiceLevel level) {
    return OfferOf(level.kind).name;
}

std::int32_t EmployeeManagement::ServicesGuide::GetWKRBrandName(ServiceLevel level, Util::TString& brand) {
    const char* ownBrand = OfferOf(level.kind).brand;
    brand = ownBrand ? ownBrand : "Velquin";
    return ownBrand ? 0 : 1;
}

PayrollMenuState PayrollCDS::GetPayrollMenuState() { return OfferOf(WhatClassicService()).menus; }

void BPIPDMgr::GetBeyondPayrollParam(Util::TString& query, FSService level, UrlType type) {
    query +=
        Util::FormatString("serviceLevel=%d&urlType=%d", static_cast<int>(level), static_cast<int>(type));
}

standin::Subscription standin::PaidSubscription(FSService kind) {
    const DateType32 today = GetSystemDate();
    const DateType32 nextBill = MonthToDate(DateToMonth(today) + 7, PeriodDay::First);
    Subscription subscription{
        .kind = kind,
        .status = WKRSubscriptionStatus::Subscribed,
        .agreementType = 1,
        .serviceKey = "0000-1111-2222-3333",
        .number = "20417753",
        .userId = "310044821",
        .realmId = "9130350000",
        .taxTableVersion = Util::FormatString("%d.%02d", today.GetYear(), today.GetMonth()),
        .nextBillDate = nextBill,
        .endDate = DateSub(nextBill, 1),
        .cardExpiryDate = MonthToDate(DateToMonth(today) + 30, PeriodDay::Last)};
    for (const FSFeature feature : OfferOf(kind).features)
        subscription.features[feature] = FeatureStatus::Active;
    return subscription;
}
