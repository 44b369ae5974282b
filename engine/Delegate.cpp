/*
 * Numbers closures from 1 across all threads, because an id of 0 marks a delegate that holds no
 * closure.
 */
#include "engine/Delegate.h"

namespace engine::detail {

std::uint64_t NextClosureId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}

const std::string& FunctionText() {
    static const std::string text = "function";
    return text;
}

const std::string& ClosureText() {
    static const std::string text = "closure";
    return text;
}

}  // namespace engine::detail
