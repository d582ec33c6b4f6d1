/*
 * Keeps the electronic filing records of liability checks in the company database. Events are
 * appended to a history that is read back in the order of their ids, while submission ids lead
 * from a check to its filing and back. Answers kept by token go to a table of their own. The
 * database work runs inside Guarded, so a failure comes back as a status. New history events are
 * announced after their insert, so that listeners can read them.
 */
#include "company/LockFile.h"
#include "company/Sql.h"
#include "company/transactions/TxList.h"

#include <standin/company/EFileHistory.h>
#include <velquin/company/MasterType.h>

namespace standin {

Util::Status AddEFileEvent(TransPtrType check, const EFileEvent& event) {
    // The view given here merely selects the liability payment tables; the view announced below is
    // the one read from the stored header.
    const MasterType master(check, TVIEW_LIABCHECK);
    if (!master.IsValid()) return Util::Status::Failure("The payment no longer exists.");
    return Guarded([&] {
        Sql("INSERT INTO efile_history (transaction_id, event_date, status, reference, agency_ack_number, "
            "message)"
            " VALUES (?, ?, ?, NULLIF(?, ''), NULLIF(?, ''), NULLIF(?, ''))",
            check, event.date, event.status, event.reference, event.agencyAckNumber, event.message)
            .Run();
        AnnounceChange(check, master.GetViewType(), {}, {});
    });
}

// Adds the answer unless it equals the check's latest event in everything but the date. Answers A,
// A, B, A therefore leave three events, A, B, A, because an older event is not compared. Empty
// texts are stored as NULL, which is why the comparison turns NULL back into an empty text.
Util::Status KeepEFileAnswer(TransPtrType check, const EFileEvent& answer) {
    const MasterType master(check, TVIEW_LIABCHECK);
    if (!master.IsValid()) return Util::Status::Failure("The payment no longer exists.");
    return Guarded([&] {
        // One statement, so that the test and the insert are one step for every process.
        const int added =
            Sql("INSERT INTO efile_history (transaction_id, event_date, status, reference, "
                "agency_ack_number, "
                "message)"
                " SELECT ?1, ?2, ?3, NULLIF(?4, ''), NULLIF(?5, ''), NULLIF(?6, '') WHERE NOT EXISTS ("
                "SELECT 1 FROM efile_history WHERE event_id = (SELECT max(event_id) FROM efile_history"
                " WHERE transaction_id = ?1) AND status = ?3 AND coalesce(reference, '') = ?4"
                " AND coalesce(agency_ack_number, '') = ?5 AND coalesce(message, '') = ?6)",
                check, answer.date, answer.status, answer.reference, answer.agencyAckNumber, answer.message)
                .Run();
        // A repeated answer changes no row, so there is nothing to announce.
        if (added > 0) AnnounceChange(check, master.GetViewType(), {}, {});
    });
}

Util::Status ReadEFileHistory(TransPtrType check, std::vector<EFileEvent>& history) {
    history.clear();
    const Util::Status status = Guarded([&] {
        Sql row(
            "SELECT event_date, status, reference, agency_ack_number, message FROM efile_history"
            " WHERE transaction_id = ? ORDER BY event_id",
            check);
        const auto text = [&](int column) { return row.Get<Util::TString>(column); };
        while (row.Step()) history.push_back({row.Get<DateType32>(0), text(1), text(2), text(3), text(4)});
    });
    // A read that fails halfway must not pass for a complete, shorter history.
    if (status.Failed()) history.clear();
    return status;
}

// Drops the status, so a failed read looks the same as a check without events. Call
// ReadEFileHistory where the difference matters.
std::vector<EFileEvent> EFileHistoryOf(TransPtrType check) {
    std::vector<EFileEvent> history;
    ReadEFileHistory(check, history);
    return history;
}

// The first call makes the id and later calls read the same one back, since the insert gives way
// to an existing row. Check 57 gets "57-" followed by sixteen hex digits, two for each of the
// eight random bytes.
Util::Status SubmissionIdOf(TransPtrType check, Util::TString& submission) {
    return Guarded([&] {
        // The record number tells a person which check it is; the random part tells this check from those of
        // the same number in other files, or in a copy of this one made before it.
        Sql("INSERT OR IGNORE INTO efile_submission (transaction_id, submission_id)"
            " VALUES (?1, ?1 || '-' || lower(hex(randomblob(8))))",
            check)
            .Run();
        Sql row("SELECT submission_id FROM efile_submission WHERE transaction_id = ?", check);
        submission = row.Step() ? row.Get<Util::TString>(0) : Util::TString();
    });
}

// Success with an empty `check` means that no check has this submission id; a failed status means
// that it could not be looked up.
Util::Status CheckOfSubmission(const Util::TString& submission, std::optional<TransPtrType>& check) {
    check.reset();
    return Guarded([&] {
        Sql row("SELECT transaction_id FROM efile_submission WHERE submission_id = ?", submission);
        if (row.Step()) check = row.Get<TransPtrType>(0);
    });
}

Util::Status KeepStrayAnswer(std::int64_t token, const EFileEvent& answer, bool& isNew) {
    // The flag stays false both for a known token and for a failure, so the status has to be
    // looked at first.
    isNew = false;
    return Guarded([&] {
        isNew =
            Sql("INSERT OR IGNORE INTO efile_stray_answer (token, event_date, status, reference, "
                "agency_ack_number, message) VALUES (?, ?, ?, NULLIF(?, ''), NULLIF(?, ''), NULLIF(?, ''))",
                token, answer.date, answer.status, answer.reference, answer.agencyAckNumber, answer.message)
                .Run() == 1;
    });
}

namespace {

/// The lock's number holds the check's bits.
LockId EPaymentLock(TransPtrType check) {
    return {LockId::Kind::EPayment, {}, static_cast<RecordNumber>(check)};
}

}  // namespace

// Names the same lock as TryHoldEPayment, so holders from either function exclude each other for
// one check while other checks stay free.
CLockBase HoldEPayment(TransPtrType check) { return LockFile::Wait(EPaymentLock(check)); }

CLockBase TryHoldEPayment(TransPtrType check) { return LockFile::Acquire(EPaymentLock(check)); }

// The test for 0 is part of the update, so when two callers race, one changes the row and gets
// true. The other gets false with a successful status, as does a caller whose check does not
// exist.
Util::Status MarkEPaymentSent(TransPtrType check, bool& marked) {
    marked = false;
    return Guarded([&] {
        marked = Sql("UPDATE es_liability_payment_header SET ever_sent_bool = 1 WHERE transaction_id = ? AND "
                     "ever_sent_bool = 0",
                     check)
                     .Run() == 1;
    });
}

}  // namespace standin
