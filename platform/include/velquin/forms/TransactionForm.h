#pragma once

// The host's form of a transaction, as far as a liability check is written in it.

#include <velquin/company/TransTag.h>

/// What a transaction form is writing.
struct TEditTag {
    /// The form pages through the transactions of a data source.
    static constexpr std::uint32_t kPreview = 0x800;
    /// The transaction pays something, and may be recorded.
    static constexpr std::uint32_t kPayment = 0x1000;

    TransTag transaction;
    std::uint32_t flags = 0;
};

void TEditClearBuffer(TEditTag* edit);
/// Makes it a new transaction of that kind, dated today, with its source line.
void FillTEditBuffer(TEditTag* edit, TViewType view);
/// Gives a check the payee's address.
void CheckFillAddr(TEditTag* edit);
/// Gives a check that is to be printed the next number of its bank account.
void MaybeGetNextDoc(TEditTag* edit);

/// The transactions that a form shows one after another, for the user to record or pass over.
class TransactionFormDataSource {
public:
    virtual ~TransactionFormDataSource() = default;

    /// Fills GetEdit() with the current transaction. False when none is left.
    virtual bool OnGetData() = 0;
    /// The user moves on. Answers whether there is a next one.
    virtual bool OnNext(std::int16_t* result) = 0;
    virtual std::int32_t GetTotalTransactionCount() = 0;
    /// Counts from 1.
    virtual std::int32_t GetCurrentTransactionCount() = 0;
    virtual void IncrementSource() = 0;
    virtual void DecrementSource() = 0;

    /// Null outside EditTrans.
    TEditTag* GetEdit() { return m_edit; }

private:
    friend int EditTrans(TViewType view, TransactionFormDataSource& source);
    TEditTag* m_edit = nullptr;
};

/// Opens the form on the source's transactions. The user records each, after confirming it, or passes it
/// over. A check that cannot be recorded is reported, and the form closes. Answers how many were recorded.
int EditTrans(TViewType view, TransactionFormDataSource& source);

/// Opens a recorded transaction in its own form.
void EditTrans(TransPtrType id, TViewType view);
