/*
 * Supplies memory for strings and formatted text from the C heap, through one process-wide
 * manager. Allocation failures surface as std::bad_alloc, not as null.
 */
#include "base/ProcessWide.h"

#include <velquin/base/Memory.h>

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

class Heap final : public Util::IMemoryManager {
public:
    void* Allocate(std::size_t size) override { return Granted(std::malloc(size)); }
    void Release(void* block) override { std::free(block); }
    // If realloc fails, Granted throws before the assignment, so block still points to the old
    // memory, which stays valid.
    void Resize(void*& block, std::size_t size) override { block = Granted(std::realloc(block, size)); }

private:
    static void* Granted(void* block) { return block ? block : throw std::bad_alloc(); }
};

}  // namespace

Util::IMemoryManager& Util::GetMemoryManager() { return standin::ProcessWide<Heap>(); }

void* Util::TStringAllocatorMemAllocate(std::size_t& size) { return GetMemoryManager().Allocate(size); }

void Util::TStringAllocatorMemRelease(void* block, std::size_t /*size*/) {
    GetMemoryManager().Release(block);
}

char* Util::FormatStringV(const char* format, std::va_list arguments) {
    char* text = nullptr;
    // vasprintf allocates with malloc, so the text can go back through the manager's Release,
    // which calls free.
    return vasprintf(&text, format, arguments) < 0 ? nullptr : text;
}
