#pragma once

namespace QMA::Test
{
/** Counts the calling thread's allocations for as long as it lives, and can make one of them fail. One at a time. */
class AllocationWatch
{
public:
    /** Allocation number `failAt`, counted from 1, fails; 0 for none. */
    explicit AllocationWatch(int failAt = 0);
    ~AllocationWatch();

    /** Returns whether the allocation may go ahead. */
    bool record() { return ++count != failingAllocation; }

    int count = 0;

private:
    const int failingAllocation;
};
} // namespace QMA::Test
