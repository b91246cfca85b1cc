/*
 * Measures real time on a steady clock, which never runs backwards, from a start taken during
 * static initialisation.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace hx {
namespace {

const auto processStart = std::chrono::steady_clock::now();

}  // namespace

double Time::real() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}

}  // namespace hx
