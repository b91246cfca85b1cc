#pragma once

#include "framework/Element.h"

/// A ghost is a translucent mark on what the player should touch next. It is invisible at both ends of its clip and
/// strongest in the middle.
namespace hx::ghost {

void start(Element* ghost, float speed = 1);
/// Starts it anew whenever it has run out.
void loop(Element* ghost, float speed = 1);
/// Runs it back to its start: gently, or at once.
void fade(Element* ghost);
void drop(Element* ghost);
/// Stops it and puts it at its start.
void cancel(Element* ghost);

void syncElementAlphaWithAnimation(const Element* ghost);

}  // namespace hx::ghost
