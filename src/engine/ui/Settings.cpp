/*
 * Turns the short forms of anchors, points and insets in screen data into areas and vectors. Lists
 * go through readFourNumbers(), and readPoint() takes a named anchor by its centre, so "fillTop"
 * gives (0.5, 1).
 */
#include "engine/ui/Settings.h"

namespace hx::ui {

Area readFourNumbers(const Data& value) {
    const auto numbers = value.as<std::vector<float>>();
    if (numbers.size() != 4) value.fail("expected four numbers");
    return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

Area readAnchors(const Data& value) {
    if (value.isList()) return readFourNumbers(value);
    constexpr int points = 9;
    constexpr Area stretches[]{{{0, 0}, {1, 1}}, {{0, 0}, {1, 0}},       {{0, 1}, {1, 1}},      {{0, 0}, {0, 1}},
                               {{1, 0}, {1, 1}}, {{0, 0.5f}, {1, 0.5f}}, {{0.5f, 0}, {0.5f, 1}}};
    // The order of the names matters: nine points row by row from the bottom, then the stretches
    // as in the table. "topRight" is 8, hence (2, 2) / 2 = (1, 1); "fillTop" is 11, hence
    // stretches[2].
    const int index =
        value.choice<int>({"bottomLeft", "bottom", "bottomRight", "left", "center", "right", "topLeft", "top",
                           "topRight", "fill", "fillBottom", "fillTop", "fillLeft", "fillRight", "fillX", "fillY"});
    if (index >= points) return stretches[index - points];
    const Vec2 point = Vec2(index % 3, index / 3) / 2.0f;
    return {point, point};
}

void readPoint(const Data& data, std::string_view key, Vec2& point) {
    if (data[key].isText()) {
        point = readAnchors(data[key]).center();
    } else {
        data.read(key, point);
    }
}

void readInsets(const Data& data, std::string_view key, Insets& insets) {
    const Data& value = data[key];
    if (value.isNull()) return;
    // Without a list, both corners get the same vector.
    const Area sides = value.isList() ? readFourNumbers(value) : Area{value.as<Vec2>(), value.as<Vec2>()};
    insets = {sides.min, sides.max};
}

}  // namespace hx::ui
