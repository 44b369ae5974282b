#pragma once

#include <cstddef>

namespace transport_testing {

// Bytes currently allocated through the global operator new in this test program (every thread), as the
// allocator counts them. Differences between two readings show what a piece of code keeps.
std::size_t LiveHeapBytes();

}  // namespace transport_testing
