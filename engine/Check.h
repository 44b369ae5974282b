#pragma once

#include <cstdio>
#include <cstdlib>

// A broken engine invariant (such as dereferencing an empty reference) stops the program in every build
// type: carrying on would touch freed memory.
#define ENGINE_CHECK(condition, what)                                                           \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "engine check failed: %s (%s:%d)\n", what, __FILE__, __LINE__); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (false)
