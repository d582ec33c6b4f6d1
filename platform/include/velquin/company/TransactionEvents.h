#pragma once

#include <velquin/company/RecordNumber.h>
#include <velquin/company/ViewType.h>

/// Notification: transactions change. One change is announced as Begin, then the messages to the open
/// transaction lists, then End, then Done. The lines that other users have added come as one batch.
struct CNotifyDataTransChanged {
    enum class Code : std::int32_t { Begin = 4, BeginBatch = 6, End = 8, EndBatch = 14, Done = 17 };

    Code code = Code::Done;
    /// None for a batch.
    TViewType viewType = TVIEW_NONE;
    TransPtrType transactionId = 0;
};
