#pragma once

#include <cstddef>
#include <functional>
#include <span>

namespace hx {

/// Asks the allocator to keep on the heap what is freed there, to map large blocks on their own, and to take a software
/// renderer's blocks from room of their own. Such a renderer takes each frame's triangles from the heap, and giving
/// those back to the system and faulting them in again page by page would cost every frame. Later calls do nothing.
void prepareHeap();

/// The size of the blocks in which a software renderer bins its triangles, which come from room of their own once the
/// heap is prepared, where they cannot break up the heap; 0 where this build leaves the allocator as it is.
size_t pooledBlockBytes();

/// Gives back to the system what the allocator holds free, in every thread's arena: after a scene has come, what
/// decoding its pictures, compiling its shaders and the last scene left. Takes a few milliseconds.
void releaseHeapSlack();

/// Gives back to the system the pages that lie wholly within this memory, which stays taken and reads as zeros there
/// from then on: for room that only a rare frame writes, which would otherwise stay resident from then on.
void releasePages(std::span<std::byte> memory);

/// Gives back to the system the pages of this memory that hold nothing but zeros; they read as zeros from then on. No
/// other thread may be writing to it.
void releaseClearedPages(std::span<std::byte> memory);

/// Runs `make`, and gives back the cleared pages of each block of at least `leastBytes` that it mapped and wrote whole:
/// for a library that clears far more room than it will use, before any other thread may use that room.
void releaseRoomClearedBy(const std::function<void()>& make, size_t leastBytes);

}  // namespace hx
