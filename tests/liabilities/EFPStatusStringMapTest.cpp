#include "support/PayrollTest.h"

#include <tamsel/liabilities/EFPStatusStringMap.h>

#include <standin/company/EFileHistory.h>

using namespace LiabilityPayment;

namespace {

using EPaymentStatus = PayrollTest;

TEST_F(EPaymentStatus, EveryKeyHasItsTexts) {
    const struct {
        const char* key;
        const char* shortText;
        const char* detailedText;
        const char* message;
        bool isRejected = false;
    } cases[] = {
        {"VelSent", "Submitted", "Submitted for credentials", "^$"},
        {"EFESubmit", "Submitted", "Submitted to Kestova", "Kestova has received"},
        {"AgencySubmit", "Submitted", "Submitted to agency", "sent to the agency"},
        {"agencyack", "Paid", "Agency accepted", "agency has accepted"},
        {"AgencyReject", "Rejected", "Agency rejected", "agency has rejected", true},
        {"EFEREJECT", "Rejected", "Kestova error", "Kestova could not", true},
        {"VelVoid", "Voided", "Voided", "^$"},
        {"Unheard of", "", "", "^$"},
    };
    EFPStatusStringMap texts;
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.key);
        EXPECT_EQ(texts.GetStatusString(expected.key), expected.shortText);
        EXPECT_EQ(texts.GetDetailedStatusString(expected.key), expected.detailedText);
        EXPECT_THAT(EFPGetStatusMessage(expected.key).c_str(), testing::ContainsRegex(expected.message));
        EXPECT_EQ(EFPStatusStringMap::IsRejectedStatus(expected.key), expected.isRejected);
    }
}

TEST_F(EPaymentStatus, TheAcknowledgementNumberIsThatOfThePaymentsOwnAcceptance) {
    const auto pay = [&](std::initializer_list<standin::EFileEvent> events) {
        const TransPtrType check = RecordLiabilityCheck(kToday, kToday, {{withholding, "10"_usd}});
        for (const auto& event : events) EXPECT_TRUE(standin::AddEFileEvent(check, event).Succeeded());
        return check;
    };
    const TransPtrType accepted = pay({{.status = "AgencySubmit", .agencyAckNumber = "early"},
                                       {.status = "AgencyAck", .agencyAckNumber = "270455"}});
    const TransPtrType rejected = pay({{.status = "AgencyReject", .agencyAckNumber = "no"}});

    EXPECT_EQ(GetEPayAgencyAckNum(accepted), "270455");
    EXPECT_EQ(GetEPayAgencyAckNum(rejected), "");
    EXPECT_EQ(GetEPayAgencyAckNum(0), "");
}

}  // namespace
