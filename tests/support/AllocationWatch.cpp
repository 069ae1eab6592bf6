/*
 * Stands between the program and the heap, so that the C functions and operator new both ask
 * mayAllocate first. Requests from the watched thread are counted and may be refused, while other
 * threads pass straight through.
 */
#include "tests/support/AllocationWatch.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#endif

namespace QMA::Test
{
namespace
{
// With MinGW, thread_local and std::this_thread both allocate.
std::uintptr_t thisThread()
{
#ifdef _WIN32
    return GetCurrentThreadId();
#else
    return pthread_self();
#endif
}

std::atomic<std::uintptr_t> watchedThread = 0;
AllocationWatch* activeWatch = nullptr;

bool mayAllocate()
{
    // The thread is compared first, so other threads never touch the watch, and its plain counter
    // needs no lock.
    return watchedThread != thisThread() || activeWatch->record();
}
} // namespace

AllocationWatch::AllocationWatch(int failAt) : failingAllocation(failAt)
{
    // Set before the thread, since a matching thread makes mayAllocate follow this pointer.
    activeWatch = this;
    watchedThread = thisThread();
}

AllocationWatch::~AllocationWatch()
{
    watchedThread = 0;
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
    // malloc(0) may return null, which the throwing form would take for a failure.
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
