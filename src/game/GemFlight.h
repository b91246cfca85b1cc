#pragma once

namespace hx {

struct Element;

/// One step of a collected gem's flight round the cage to its `flyTarget`, or its landing there.
void flyGem(Element& gem);

/// Stops the sparkle of the sockets that have finished taking in their gems.
void calmPlacedGems();

}  // namespace hx
