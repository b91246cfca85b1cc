#pragma once

#include <cstdint>

namespace hx {

/// How often this thread has called `operator new`. Always 0 under the address sanitizer, which keeps that to itself.
int64_t allocationCount();

}  // namespace hx
