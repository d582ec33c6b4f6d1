#pragma once

#include <tamsel/export.h>

#include <velquin/windows/Types.h>

/// Small named blocks of bytes in the company file. Only the first 499 characters of a name count.
/// Every operation answers S_OK or E_FAIL.
class TAMSEL_API BlobUnprotectedStorage {
public:
    /// Adds or replaces the blob. Size 0 deletes it.
    static HRESULT Save(const char* name, std::int32_t size, const void* data);
    /// `size` brings the buffer's capacity and takes back the blob's size. Capacity 0 only asks for the
    /// size; any other that is too small fails.
    static HRESULT GetData(const char* name, std::uint64_t* size, void* buffer);
    /// The size is 0 when there is no such blob.
    static HRESULT GetSize(const char* name, std::uint64_t* size);
    /// Succeeds when there is no such blob.
    static HRESULT Delete(const char* name);
};

/// A self-test on the blob "testblob": mode 1 deletes it, and any other writes it.
TAMSEL_API bool BlobStorageTest(std::int32_t mode);
