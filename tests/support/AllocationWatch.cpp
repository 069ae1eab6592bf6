#include "tests/support/AllocationWatch.h"

#include <cstdlib>
#include <new>

namespace QMA::Test
{
namespace
{
thread_local AllocationWatch* activeWatch = nullptr;

bool mayAllocate()
{
    return activeWatch == nullptr || activeWatch->record();
}
} // namespace

AllocationWatch::AllocationWatch(int failAt) : failingAllocation(failAt)
{
    activeWatch = this;
}

AllocationWatch::~AllocationWatch()
{
    activeWatch = nullptr;
}

// JUCE's containers go to the C heap directly, so the linker sends those calls here (--wrap).
extern "C" {
void* __real_malloc(std::size_t size);
void* __real_calloc(std::size_t count, std::size_t size);
void* __real_realloc(void* block, std::size_t size);

void* __wrap_malloc(std::size_t size)
{
    return mayAllocate() ? __real_malloc(size) : nullptr;
}

void* __wrap_calloc(std::size_t count, std::size_t size)
{
    return mayAllocate() ? __real_calloc(count, size) : nullptr;
}

void* __wrap_realloc(void* block, std::size_t size)
{
    return mayAllocate() ? __real_realloc(block, size) : nullptr;
}
}
} // namespace QMA::Test

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return QMA::Test::__wrap_malloc(size > 0 ? size : 1);
}

void* operator new(std::size_t size)
{
    if (void* block = operator new(size, std::nothrow))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}
