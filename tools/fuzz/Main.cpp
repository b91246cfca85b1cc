// What libFuzzer calls.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "fuzz/Target.h"

namespace hx::fuzz {

// Aborting is what makes libFuzzer count the input as a finding and keep it, so the claim goes to
// stderr first.
void require(bool holds, const char* claim) {
    if (holds) return;
    std::fprintf(stderr, "It should hold that %s.\n", claim);
    std::abort();
}

void requireFinite(const Mat4& pose) {
    for (int i = 0; i < 16; ++i) require(std::isfinite(pose[i / 4][i % 4]), "a pose is finite");
}

}  // namespace hx::fuzz

extern "C" {

size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

int LLVMFuzzerInitialize(int*, char***) {
    hx::Log::setSink([](hx::LogLevel, std::string_view) {});
    return 0;
}

// Now and then the search starts over from a sample, so that it needs no seed files.
size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    constexpr unsigned rarity = 100;
    static const std::vector<hx::Bytes> samples = hx::fuzz::samples();
    if (seed % rarity != 0) return LLVMFuzzerMutate(data, size, maxSize);

    // Only multiples of 100 get here, so the seed is divided before the remainder is taken: with
    // two samples, 300 gives 3 and then sample 1, whereas 300 % 2 would pick sample 0 every time.
    const hx::Bytes& sample = samples[seed / rarity % samples.size()];
    // A longer sample is cut, as data has room for maxSize bytes only.
    size = std::min(sample.size(), maxSize);
    std::copy_n(sample.begin(), size, data);
    return size;
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hx::fuzz::feed({data, size});
    return 0;
}
}
