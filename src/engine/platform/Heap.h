#pragma once

namespace hx {

/// Asks the system to back the heap with large pages, and the allocator to keep what is freed. A software renderer
/// takes its pictures and each frame's triangles from the heap, and faulting those in page by page can take longer
/// than all the rest of loading a level. Memory counts only once it is used. Later calls do nothing.
void prepareHeap();

/// Gives back to the system what the allocator holds free, in every thread's arena: after a scene has come, what
/// decoding its pictures, compiling its shaders and the last scene left. Takes a few milliseconds.
void releaseHeapSlack();

}  // namespace hx
