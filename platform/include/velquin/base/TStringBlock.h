#pragma once

#include <velquin/base/Memory.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

namespace Util {

/// The header that precedes a TString's characters. Strings pass between the host and its libraries,
/// and either side frees or extends them, so this layout is fixed to the byte.
struct TStringBlock {
    static constexpr std::uint8_t kCreated = 0x01;
    static constexpr std::uint8_t kHandedOutForWriting = 0x04;
    /// Never counted and never freed.
    static constexpr std::uint8_t kImmortal = 0x08;
    static constexpr std::uint32_t kGuard = 0xFDFDFDFD;
    /// The header and the guard at the block's end.
    static constexpr std::uint8_t kOverhead = 36;
    static constexpr std::uint16_t kMostReferences = std::numeric_limits<std::uint16_t>::max();

    std::uint16_t references = 1;
    std::uint8_t flags = kCreated;
    std::uint8_t overhead = kOverhead;
    std::uint32_t reserved = 0;
    /// The characters and their terminator.
    std::uint64_t length = 1;
    std::uint64_t allocationSize = 0;
    std::uint32_t guard = kGuard;

    /// An empty block with room for `capacity` bytes, the terminator included.
    static TStringBlock* Create(std::size_t capacity) {
        std::size_t size = (capacity + kOverhead + 1) & ~std::size_t{1};
        auto* block = new (TStringAllocatorMemAllocate(size)) TStringBlock;
        block->SetAllocationSize(size);
        block->Characters()[0] = '\0';
        return block;
    }

    /// Powers of two up to a page, then whole pages, which keeps repeated appends cheap.
    static constexpr std::size_t RoundCapacity(std::size_t capacity) {
        constexpr std::size_t kPage = 4096;
        if (capacity > kPage) return (capacity & ~(kPage - 1)) + kPage;
        std::size_t rounded = 32;
        while (rounded < capacity) rounded *= 2;
        return rounded;
    }

    static TStringBlock* Of(char* characters) { return reinterpret_cast<TStringBlock*>(characters) - 1; }
    char* Characters() { return reinterpret_cast<char*>(this + 1); }

    bool IsImmortal() const { return (flags & kImmortal) != 0; }
    std::size_t Capacity() const { return allocationSize - overhead; }

    void SetAllocationSize(std::size_t size) {
        allocationSize = size;
        std::memcpy(reinterpret_cast<char*>(this) + size - sizeof kGuard, &kGuard, sizeof kGuard);
    }

    /// A private copy with room for at least `capacity` bytes, and never less than this block has.
    TStringBlock* Clone(std::size_t capacity) const {
        std::size_t size = RoundCapacity(capacity > length ? capacity : length) + kOverhead;
        if (size < allocationSize) size = allocationSize;
        void* memory = TStringAllocatorMemAllocate(size);
        auto* copy = static_cast<TStringBlock*>(std::memcpy(memory, this, allocationSize - sizeof kGuard));
        copy->references = 1;
        copy->flags &= ~kImmortal;
        copy->SetAllocationSize(size);
        return copy;
    }

    /// Enlarges a private block, which may move.
    TStringBlock* Grow(std::size_t capacity) {
        const std::size_t size = overhead + RoundCapacity(capacity);
        void* memory = this;
        GetMemoryManager().Resize(memory, size);
        auto* grown = static_cast<TStringBlock*>(memory);
        grown->SetAllocationSize(size);
        return grown;
    }

    void DropReference() {
        if (IsImmortal()) return;
        if (references < 2)
            TStringAllocatorMemRelease(this, allocationSize);
        else
            --references;
    }
};

static_assert(sizeof(TStringBlock) == 32);

}  // namespace Util
