#pragma once

#include <cstdint>

#include "playtest/driver.h"

namespace zentrix {

// Raised by the program's own operator new.
inline thread_local std::int64_t heapAllocations = 0;

// Measures the busiest fight of each chapter, what the first start's menus fill, and the memory over many trips into
// battle. Gives the exit code.
int RunBench(const DriverOptions& options);

}  // namespace zentrix
