/*
 * Translates the status keys of electronic payments into texts, rejection flags and messages, and
 * looks up an agency's acknowledgement number. One constant table, kStates, holds what is known of
 * each status. The constructor copies its texts into two maps for the string lookups, while
 * FindState searches the table itself for the rest. Both depend on the shared key strings, which
 * GetkStrs creates on first use.
 */
#include <tamsel/liabilities/EFPStatusStringMap.h>

#include <velquin/base/Strings.h>
#include <velquin/company/DQEWrapper.h>

#include <new>
#include <optional>

namespace LiabilityPayment {
namespace {

using Keys = EFPStatusStringMap::InterfaceConstantStrings;

constexpr Util::LogChannel kLog{"liabilitypayment", Util::LogLevel::Fatal, Util::LogEvent::General};
constexpr std::int16_t kStatusMessages = 10071;

struct State {
    // A pointer to member, because the key strings exist only at run time in the object from
    // GetkStrs. The table can so stay constexpr.
    Util::TString Keys::* key;
    const char* shortText;
    const char* detailedText;
    /// An entry of kStatusMessages.
    std::optional<std::int16_t> message;
    // Left out of a table row, it stays false, and a message left out stays empty.
    bool isRejection = false;
};

// For example, efeReject reads "Rejected", has message 8 and counts as a rejection, while velVoid
// has a text but no message, so EFPGetStatusMessage returns an empty string for it.
constexpr State kStates[] = {
    {&Keys::velSent, "Submitted", "Submitted for credentials"},
    {&Keys::efeSubmit, "Submitted", "Submitted to Kestova", 4},
    {&Keys::agencySubmit, "Submitted", "Submitted to agency", 5},
    {&Keys::agencyAck, "Paid", "Agency accepted", 6},
    {&Keys::agencyReject, "Rejected", "Agency rejected", 7, true},
    {&Keys::efeReject, "Rejected", "Kestova error", 8, true},
    {&Keys::velVoid, "Voided", "Voided"},
};

// Compares without regard to case and returns a pointer into the constant table, which stays
// valid. The result is null for an unknown key, and also when the key strings could not be
// allocated.
const State* FindState(const Util::TString& key) {
    const Keys* const keys = EFPStatusStringMap::GetkStrs();
    for (const State& state : kStates)
        if (keys && Util::EqualIgnoringCase(key, keys->*state.key)) return &state;
    return nullptr;
}

}  // namespace

Keys* EFPStatusStringMap::s_pInterfaceConstantStrings = nullptr;

bool EFPStatusStringMap::KeyOrder::operator()(const Util::TString& left, const Util::TString& right) const {
    return Util::CompareStrings(left, right) < 0;
}

EFPStatusStringMap::EFPStatusStringMap() { Init(); }

// Without the key strings both maps stay empty.
void EFPStatusStringMap::Init() {
    const Keys* const keys = GetkStrs();
    if (!keys) return;
    for (const State& state : kStates) {
        m_shortTexts[keys->*state.key] = state.shortText;
        m_detailedTexts[keys->*state.key] = state.detailedText;
    }
}

const Keys* EFPStatusStringMap::GetkStrs() {
    // The nothrow form turns a failed allocation into a null pointer, which is logged and
    // returned, so callers have to test for it. After a failure the next call tries again.
    if (!s_pInterfaceConstantStrings) s_pInterfaceConstantStrings = new (std::nothrow) Keys();
    if (!s_pInterfaceConstantStrings)
        Util::Log(kLog)(
            "A critical memory allocation failure occured in LiabilityPayment.  Velquin is unable to "
            "continue");
    return s_pInterfaceConstantStrings;
}

Util::TString EFPStatusStringMap::GetStatusString(Util::TString key) { return m_shortTexts[key]; }

Util::TString EFPStatusStringMap::GetDetailedStatusString(Util::TString key) { return m_detailedTexts[key]; }

bool EFPStatusStringMap::IsRejectedStatus(Util::TString key) {
    const State* const state = FindState(key);
    return state && state->isRejection;
}

Util::TString EFPGetStatusMessage(const Util::TString& key) {
    const State* const state = FindState(key);
    if (!state || !state->message) return {};
    return Util::LoadText(GetVelPInstance(), {kStatusMessages, *state->message});
}

// Finds the history entry that belongs to the payment and also has the status agencyAck. A zero
// transaction, a failed query and a payment with no such entry all give an empty string.
Util::TString GetEPayAgencyAckNum(TransPtrType transaction) {
    const Keys* const keys = EFPStatusStringMap::GetkStrs();
    if (transaction == 0 || !keys) return {};

    DQEWrapper query;
    query.SetTrans(DQE::Table::EFileHistory);
    query.SetSelect(DQE::EFileEvent::kAgencyAckNumber);
    const auto isOfPayment =
        query.SetStatement(DQE::EFileEvent::kTransactionId, DQE::SelectOp::Equal, transaction);
    const auto isAccepted =
        query.SetStatement(DQE::EFileEvent::kStatus, DQE::SelectOp::Equal, keys->agencyAck);
    // The two conditions are joined by their handles. Without the join to the transaction, the
    // number of another payment could be returned.
    query.SetStatement(isOfPayment, DQE::JoinOp::And, isAccepted);
    // First is read only once the query has succeeded and has a result. Field 0 is the one
    // selected column.
    return query.DoQuery().Succeeded() && query.ResultExists() ? query.First()->GetString(0)
                                                               : Util::TString();
}

Util::Status TestLiabilityPayment() { return {}; }

}  // namespace LiabilityPayment
