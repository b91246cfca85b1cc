#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/ui/Area.h"

namespace hx {

struct Element;
class SceneObject;

/// What a person sees on the screen and could put a finger on.
namespace sight {

/// The smallest side of a touch target, in a window 720 pixels wide.
inline constexpr float smallestTarget = 40;

Vec2 pixelOf(Vec3 worldPoint);
bool isOnScreen(Vec2 pixel);

/// The element that a press at this pixel would focus, the interface aside.
const Element* elementAt(Vec2 pixel);

/// A solid, other than the element's own, that hides the place where the ray touches the element. Trim does not count.
const SceneObject* solidBefore(const Ray& ray, float touchDistance, const Element& element);

/// Whether a person sees that point of the bearer's drawing: it is on screen, faces the camera where `facing` (a way in
/// the world) is given, and no solid but the bearer stands before it.
bool isInSight(Vec3 worldPoint, Vec3 facing, const SceneObject& bearer);

/// Why a press at this pixel would not be a fair touch of the element: off screen, under the interface, on something
/// else, or hidden behind drawn geometry. Nothing when it would be.
std::optional<std::string> obstacle(const Element& element, Vec2 pixel);

/// The pixels at which the element can be touched, the most central first. Empty when there is none.
std::vector<Vec2> touchablePixels(const Element& element, size_t atMost = SIZE_MAX);

/// The most central of them. Throws PlayFailure, saying what is in the way, when there is none or the target is tiny.
Vec2 aimAt(const Element& element);

/// Whether the element is drawn: its object is active and its picture, if it has one, is on.
bool isDrawn(const Element& element);

/// The pixels at which a person would see the element within reach: drawn, on screen, under no interface, and behind
/// nothing that is drawn or takes a touch. Whether the rules let it be touched there is not known from the picture.
std::vector<Vec2> reachablePixels(const Element& element, size_t atMost = SIZE_MAX);

/// Where in the world a press at the pixel meets the element, or nothing.
std::optional<Vec3> touchPoint(const Element& element, Vec2 pixel);

/// A pixel at which a press touches no interface and no control. Throws PlayFailure when there is none.
Vec2 freePixel();

/// The shown interface object of that name or path, or null.
SceneObject* findShown(std::string_view name);
/// How opaque the shown interface object's picture or text is; 0 when it is not shown.
float shownAlpha(std::string_view name);
/// The text of the shown interface object, or nothing.
std::optional<std::string> shownText(std::string_view name);
/// A pixel at which a press reaches the interface object, or nothing.
std::optional<Vec2> pixelOn(SceneObject& widget);
/// Whether the interface draws that picture with its middle inside the area, as an icon in its slot.
bool showsPicture(const ui::Area& area, std::string_view picture);

}  // namespace sight
}  // namespace hx
