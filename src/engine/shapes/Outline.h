#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace hx {

/// A closed run of points.
using Contour = std::vector<glm::vec2>;

/// A flat figure: contours that run counter-clockwise around what is filled and clockwise around holes.
using Outline = std::vector<Contour>;

/// The point at this distance from the origin, `degrees` clockwise from straight up.
inline glm::vec2 onClock(float degrees, float radius) {
    return glm::vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))) * radius;
}

/// How many straight pieces make a circle of this radius look round in a close-up.
int sidesFor(float radius);

Contour rectContour(glm::vec2 size, float cornerRadius);
Contour ellipseContour(glm::vec2 radii, int sides);
Contour starContour(int points, float outer, float inner);
Contour gearContour(int teeth, float outer, float inner);
Contour scallopContour(int lobes, float outer, float inner);
Contour arcContour(float fromDegrees, float toDegrees, float radius, float width);

/// A line of this width through the points, with round ends and joints.
Outline strokeOutline(const std::vector<glm::vec2>& points, float width);

/// Reads the commands M, L, H, V, Q, C and Z of SVG path text, also in lower case. Unlike in SVG, y points up.
Outline pathOutline(std::string_view text);

/// The text centred on the origin. At size 1 a numeral is one unit high, and a symbol fits the unit square.
/// `font` is serif, symbol, icon, or empty for the first font that has the character.
Outline glyphOutline(std::string_view utf8, std::string_view font, float size);

/// Continues the contour along the Bezier curve with these further control points.
void appendCurve(Contour& contour, std::vector<glm::vec2> controls, int steps);

enum class Fill { NonZero, Odd, Positive };

/// The same figure without crossings or overlaps, its contours running the way an `Outline` promises.
Outline untangled(const Outline& contours, Fill fill);

/// What is left of `figure` outside `holes`.
Outline subtracted(Outline figure, const Outline& holes);

/// Every point moved this far into the figure. The contours keep their point counts.
Outline inset(const Outline& figure, float distance);

/// Counter-clockwise triangles that cover the figure.
std::vector<std::array<glm::vec2, 3>> triangulated(const Outline& figure);

}  // namespace hx
