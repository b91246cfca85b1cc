#pragma once

#include "engine/core/Data.h"
#include "engine/ui/Area.h"

// Kinds of value that several components read from screen files.

namespace hx::ui {

/// A name such as "topLeft" or "fillBottom", or [x0, y0, x1, y1].
Area readAnchors(const Data& value);
/// Overwrites `point` when the key holds an anchor's name or [x, y].
void readPoint(const Data& data, std::string_view key, Vec2& point);
/// Overwrites `insets` when the key holds one number or [left, bottom, right, top].
void readInsets(const Data& data, std::string_view key, Insets& insets);
/// Two corners, or a corner and a size, as the caller takes them.
Area readFourNumbers(const Data& value);

}  // namespace hx::ui
