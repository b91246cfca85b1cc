#pragma once

#include <cstddef>
#include <cstdint>

namespace hx {

/// How often this thread has called `operator new`. Always 0 under the address sanitizer, which keeps that to itself.
int64_t allocationCount();

/// The largest block that any thread has taken with `operator new` since the last call, in bytes, and starts again
/// from 0. Always 0 under the address sanitizer.
size_t takeLargestBlock();

}  // namespace hx
