#pragma once

#include <cstddef>
#include <span>

namespace hx {

/// Asks the allocator to keep on the heap what is freed there, and to map large blocks on their own. A software
/// renderer takes each frame's triangles from the heap, and giving those back to the system and faulting them in again
/// page by page would cost every frame. Later calls do nothing.
void prepareHeap();

/// Gives back to the system what the allocator holds free, in every thread's arena: after a scene has come, what
/// decoding its pictures, compiling its shaders and the last scene left. Takes a few milliseconds.
void releaseHeapSlack();

/// Gives back to the system the pages that lie wholly within this memory, which stays taken and reads as zeros there
/// from then on: for room that only a rare frame writes, which would otherwise stay resident from then on.
void releasePages(std::span<std::byte> memory);

}  // namespace hx
