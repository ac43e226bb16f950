#pragma once

#include <cstddef>
#include <functional>

/// The most bytes that `work`, in any library, held at once through `operator new`.
size_t HeapPeakOf(const std::function<void()>& work);
