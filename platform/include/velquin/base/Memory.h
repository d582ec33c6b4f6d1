#pragma once

#include <cstdarg>
#include <cstddef>

namespace Util {

/// The host's heap, shared by all its modules. Running out of memory throws std::bad_alloc.
class IMemoryManager {
public:
    virtual ~IMemoryManager() = default;
    virtual void* Allocate(std::size_t size) = 0;
    virtual void Release(void* block) = 0;
    /// May move the block.
    virtual void Resize(void*& block, std::size_t size) = 0;
};

IMemoryManager& GetMemoryManager();

/// The allocator may grant more than was asked for, and says so in `size`.
void* TStringAllocatorMemAllocate(std::size_t& size);
void TStringAllocatorMemRelease(void* block, std::size_t size);

/// Formats as printf does, into a block for IMemoryManager::Release. Null when formatting fails.
char* FormatStringV(const char* format, std::va_list arguments);

}  // namespace Util
