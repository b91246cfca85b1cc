#pragma once

#include <optional>

#include "engine/shapes/Outline.h"

namespace hx {

class Data;

/// The flat figure that a shape entry describes, with its additions, border and holes; nothing if it names none.
std::optional<Outline> readFigure(const Data& entry);

bool isFigureKey(std::string_view key);

}  // namespace hx
