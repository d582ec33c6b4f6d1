#pragma once

#include <velquin/base/TString.h>

namespace OBS {

/// Named blocks of bytes in the company file. Each call is a transaction of its own.
class OpaqueBuffer {
public:
    /// Zero when there is no such blob.
    static std::uint64_t GetBlobSize(const Util::TString& name);
    /// Fails unless the blob has exactly this size.
    static Util::Status GetBlob(const Util::TString& name, void* buffer, std::uint64_t size);
    /// Fails when the name is taken.
    static Util::Status AddBlob(const Util::TString& name, const void* data, std::int32_t size);

    // These fail when there is no such blob.
    static Util::Status UpdateBlob(const Util::TString& name, const void* data, std::int32_t size);
    static Util::Status DeleteBlob(const Util::TString& name);
};

}  // namespace OBS
