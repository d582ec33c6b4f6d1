/*
 * Supports tests that break a program's writes and then look at what is left. One part picks the
 * write calls to break: the limit from the environment caps how many call numbers are spread over
 * a counted run. The other part copies a start-up folder, so that each trial can begin from the
 * same state, and queries the company file afterwards, where an empty list means that no flaw was
 * found.
 */
#include "faults/FaultRuns.h"

#include "support/CompanyTest.h"

#include <boost/algorithm/string/replace.hpp>

#include <cstdlib>
#include <filesystem>
#include <limits>

namespace {

/// For each family of transactions, as {} names it.
constexpr const char* kFamilyFlaws = R"(
SELECT 'line of no {} header: ' || target_id FROM es_{}_lineitem l
    WHERE NOT EXISTS (SELECT 1 FROM es_{}_header h WHERE h.transaction_id = l.transaction_id);
SELECT '{} without lines: ' || transaction_id FROM es_{}_header h
    WHERE NOT EXISTS (SELECT 1 FROM es_{}_lineitem l WHERE l.transaction_id = h.transaction_id);
SELECT '{} out of balance: ' || transaction_id FROM es_{}_lineitem
    GROUP BY transaction_id HAVING sum(amount_amt) <> 0;
WITH RECURSIVE chain (transaction_id, target_id, length) AS (
    SELECT transaction_id, target_id, 1 FROM es_{}_header
    UNION ALL
    SELECT chain.transaction_id, line.next_target_id, chain.length + 1 FROM chain
        JOIN es_{}_lineitem line ON line.target_id = chain.target_id AND line.transaction_id = chain.transaction_id
        WHERE line.next_target_id IS NOT NULL AND chain.length < 10000)
SELECT '{} with a broken chain: ' || h.transaction_id FROM es_{}_header h
    WHERE (SELECT count(DISTINCT chain.target_id) FROM chain JOIN es_{}_lineitem line
               ON line.target_id = chain.target_id AND line.transaction_id = chain.transaction_id
               WHERE chain.transaction_id = h.transaction_id)
        <> (SELECT count(*) FROM es_{}_lineitem line WHERE line.transaction_id = h.transaction_id);
)";

// Holds no {}, so it runs once and not for each family. An answer whose transaction_id is NULL
// matches no header and is listed too.
constexpr const char* kHistoryFlaws = R"(
SELECT 'e-file answer about no liability check: ' || event_id FROM efile_history e
    WHERE NOT EXISTS (SELECT 1 FROM es_liability_payment_header h WHERE h.transaction_id = e.transaction_id);
)";

}  // namespace

std::vector<std::string> Flaws(const std::string& company) {
    std::vector<std::string> flaws;
    for (std::string& answer : RunSql(company, "PRAGMA integrity_check"))
        if (answer != "ok") flaws.push_back("integrity check: " + answer);
    for (const char* family : {"paycheck", "liability_payment"}) {
        std::string statements = kFamilyFlaws;
        // Fills the table names and the messages alike, in a fresh copy for each family, since the
        // replacement is made in place.
        boost::replace_all(statements, "{}", family);
        for (std::string& flaw : RunSql(company, statements)) flaws.push_back(std::move(flaw));
    }
    for (std::string& flaw : RunSql(company, kHistoryFlaws)) flaws.push_back(std::move(flaw));
    return flaws;
}

std::unique_ptr<TempFolder> CopyOf(const TempFolder& home) {
    auto copy = std::make_unique<TempFolder>();
    // Without the recursive option, the contents of subfolders would be left out.
    std::filesystem::copy(home.Path(), copy->Path(), std::filesystem::copy_options::recursive);
    return copy;
}

long MostPoints(long usual) {
    const char* chosen = std::getenv("TAMSEL_FAULT_POINTS");
    if (!chosen || *chosen == '\0') return usual;
    // The largest long makes Spread take its first branch, which lists every call.
    return std::string_view(chosen) == "all" ? std::numeric_limits<long>::max() : std::atol(chosen);
}

std::vector<long> Spread(long count, long most) {
    std::vector<long> calls;
    if (count <= most) {
        for (long call = 1; call <= count; ++call) calls.push_back(call);
        return calls;
    }
    // Multiplying before dividing makes the last step land exactly on `count`: 12 calls with
    // `most` 4 give 1, 4, 8 and 12. As `count` exceeds `most` here, no call comes twice.
    for (long step = 0; step < most; ++step) calls.push_back(1 + step * (count - 1) / (most - 1));
    return calls;
}
