#pragma once

#include "framework/Element.h"

/// Small motions that the puzzle classes share.
namespace hx::Puzzles {

/// A distance or a speed of the room, as it is for the smaller cage of AR mode.
float scaledForMode(float worldUnits);

bool isAt(const Element* element, Vec3 position);
bool isAt(const Element* element, const Element* place);

/// One step straight toward the goal; `speed` is per second.
void glide(Element* element, Vec3 goal, float speed);

/// Lets the finger turn a knob, and answers by how much this event turned it.
float takeKnobTurn(Element* knob);

}  // namespace hx::Puzzles
