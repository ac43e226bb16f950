/*
 * Replaces the global `operator new` and `operator delete` to track the usable size of live blocks
 * while `work` runs. The counters are plain globals, so `work` must stay on one thread and calls
 * must not nest.
 */
#include "HeapPeak.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

bool gCounting = false;
// Signed, because `work` may free blocks that were allocated before counting began.
ptrdiff_t gHeld = 0;
ptrdiff_t gPeak = 0;

}  // namespace

void* operator new(size_t size)
{
    // `malloc(0)` may return null, which would look like a lack of memory.
    void* const memory = std::malloc(std::max(size, size_t{1}));
    if (!memory)
        throw std::bad_alloc();
    if (gCounting) {
        gHeld += static_cast<ptrdiff_t>(malloc_usable_size(memory));
        gPeak = std::max(gPeak, gHeld);
    }
    return memory;
}

void operator delete(void* memory) noexcept
{
    if (gCounting)
        gHeld -= static_cast<ptrdiff_t>(malloc_usable_size(memory));
    std::free(memory);
}

void operator delete(void* memory, size_t /*size*/) noexcept
{
    operator delete(memory);
}

size_t HeapPeakOf(const std::function<void()>& work)
{
    gHeld = gPeak = 0;
    gCounting = true;
    work();
    gCounting = false;
    return gPeak;
}
