#pragma once

#include "host/Host.h"

/// Registers the benchmarks, which run in `host`. Each first checks that its work gives the right answer.
void RegisterWorkloads(minihost::Host& host);

/// The counter in which a string benchmark reports its peak memory, as a multiple of its input.
inline constexpr const char* kMemoryCounter = "memory/input";
