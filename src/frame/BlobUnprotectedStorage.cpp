#include <tamsel/frame/BlobUnprotectedStorage.h>

#include <velquin/company/OpaqueBuffer.h>

#include <array>

using OBS::OpaqueBuffer;

namespace {

Util::TString StoredName(const char* name) {
    constexpr std::size_t kLongestName = 499;
    return Util::TString(std::string_view(name ? name : "").substr(0, kLongestName));
}

HRESULT ResultOf(const Util::Status& status) { return status.Succeeded() ? S_OK : E_FAIL; }

}  // namespace

HRESULT BlobUnprotectedStorage::Save(const char* name, std::int32_t size, const void* data) {
    if (size == 0) return Delete(name);
    const Util::TString stored = StoredName(name);
    if (size < 0 || stored.IsEmpty()) return E_FAIL;
    const bool exists = OpaqueBuffer::GetBlobSize(stored) != 0;
    return ResultOf(exists ? OpaqueBuffer::UpdateBlob(stored, data, size)
                           : OpaqueBuffer::AddBlob(stored, data, size));
}

HRESULT BlobUnprotectedStorage::GetData(const char* name, std::uint64_t* size, void* buffer) {
    const std::uint64_t capacity = *size;
    GetSize(name, size);
    if (*size == 0 || capacity == 0) return S_OK;
    if (capacity < *size) return E_FAIL;
    return ResultOf(OpaqueBuffer::GetBlob(StoredName(name), buffer, *size));
}

HRESULT BlobUnprotectedStorage::GetSize(const char* name, std::uint64_t* size) {
    *size = OpaqueBuffer::GetBlobSize(StoredName(name));
    return S_OK;
}

HRESULT BlobUnprotectedStorage::Delete(const char* name) {
    const Util::TString stored = StoredName(name);
    return OpaqueBuffer::GetBlobSize(stored) == 0 ? S_OK : ResultOf(OpaqueBuffer::DeleteBlob(stored));
}

bool BlobStorageTest(std::int32_t mode) {
    using Storage = BlobUnprotectedStorage;
    constexpr std::int32_t kDeleteMode = 1;
    constexpr const char* kName = "testblob";
    constexpr auto kText = std::to_array("This is your test data.  Hooray!");

    std::uint64_t size = 0;
    Storage::GetSize(kName, &size);
    if (mode == kDeleteMode) {
        Storage::Delete(kName);
    } else {
        std::array<char, 2000> buffer{};
        size = buffer.size();
        Storage::GetData(kName, &size, buffer.data());
        Storage::Save(kName, kText.size(), kText.data());
    }
    Storage::GetSize(kName, &size);
    return size == (mode == kDeleteMode ? 0 : kText.size());
}
