/*
 * Stores named blobs in the table named_blob of the open company. Each access runs inside Guarded,
 * so a database failure becomes a status, or a size of 0. A reader asks for the size first and
 * then passes a buffer of exactly that size.
 */
#include "company/Sql.h"

#include <velquin/company/OpaqueBuffer.h>

#include <cstring>

using standin::Guarded;
using standin::Sql;

namespace OBS {
namespace {

void RunOnOneBlob(Sql& statement) {
    // An UPDATE or DELETE that matches no name is no error to SQLite, so the count of changed rows
    // is what reveals a missing blob.
    if (statement.Run() != 1) throw std::runtime_error("there is no such blob");
}

/// The statement's parameters are the name and the content.
Util::Status Write(const char* text, const Util::TString& name, const void* data, std::int32_t size) {
    if (!data || size <= 0) return Util::Status::Failure("a blob cannot be empty", E_INVALIDARG);
    return Guarded([&] {
        Sql statement(text, name);
        // The constructor has bound the name as parameter 1, so the content is bound by its
        // number.
        statement.Statement().bind(2, data, size);
        RunOnOneBlob(statement);
    });
}

}  // namespace

std::uint64_t OpaqueBuffer::GetBlobSize(const Util::TString& name) {
    // A missing blob and a failed read both leave 0, so the size alone does not tell them apart.
    std::uint64_t size = 0;
    Guarded([&] {
        Sql row("SELECT length(content) FROM named_blob WHERE name = ?", name);
        if (row.Step()) size = row.Get<std::uint64_t>(0);
    });
    return size;
}

Util::Status OpaqueBuffer::GetBlob(const Util::TString& name, void* buffer, std::uint64_t size) {
    if (!buffer) return Util::Status::Failure("there is no buffer", E_POINTER);
    return Guarded([&] {
        Sql row("SELECT content FROM named_blob WHERE name = ?", name);
        if (!row.Step()) throw std::runtime_error("there is no such blob");
        const SQLite::Column content = row.Statement().getColumn(0);
        // The sizes differ in sign and width, and cmp_not_equal compares them by value. Both a
        // larger and a smaller buffer are refused.
        if (std::cmp_not_equal(content.getBytes(), size))
            throw std::runtime_error("the blob has another size");
        // The content belongs to the statement, so it is copied while row still exists.
        std::memcpy(buffer, content.getBlob(), size);
    });
}

Util::Status OpaqueBuffer::AddBlob(const Util::TString& name, const void* data, std::int32_t size) {
    return Write("INSERT INTO named_blob VALUES (?1, ?2)", name, data, size);
}

Util::Status OpaqueBuffer::UpdateBlob(const Util::TString& name, const void* data, std::int32_t size) {
    return Write("UPDATE named_blob SET content = ?2 WHERE name = ?1", name, data, size);
}

Util::Status OpaqueBuffer::DeleteBlob(const Util::TString& name) {
    return Guarded([&] {
        Sql statement("DELETE FROM named_blob WHERE name = ?", name);
        RunOnOneBlob(statement);
    });
}

}  // namespace OBS
