#include "company/LockFile.h"
#include "company/Sql.h"
#include "company/transactions/TxList.h"

#include <standin/company/EFileHistory.h>
#include <velquin/company/MasterType.h>

namespace standin {

Util::Status AddEFileEvent(TransPtrType check, const EFileEvent& event) {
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

std::vector<EFileEvent> EFileHistoryOf(TransPtrType check) {
    std::vector<EFileEvent> history;
    Guarded([&] {
        Sql row(
            "SELECT event_date, status, reference, agency_ack_number, message FROM efile_history"
            " WHERE transaction_id = ? ORDER BY event_id",
            check);
        const auto text = [&](int column) { return row.Get<Util::TString>(column); };
        while (row.Step()) history.push_back({row.Get<DateType32>(0), text(1), text(2), text(3), text(4)});
    });
    return history;
}

namespace {

/// The lock's number holds the check's bits.
LockId EPaymentLock(TransPtrType check) {
    return {LockId::Kind::EPayment, {}, static_cast<RecordNumber>(check)};
}

}  // namespace

CLockBase HoldEPayment(TransPtrType check) { return LockFile::Wait(EPaymentLock(check)); }

CLockBase TryHoldEPayment(TransPtrType check) { return LockFile::Acquire(EPaymentLock(check)); }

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
