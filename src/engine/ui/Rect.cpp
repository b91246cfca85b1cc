/*
 * Works out where objects lie, and turns wanted sizes and positions back into a Rect's fields.
 * Nothing is cached: `placementOf` walks up to the root and composes the placements on the way
 * down, so a change above shows at once, at the cost of that walk. The setters leave anchors and
 * pivot alone and solve for `sizeDelta` and `anchoredPosition`, so anchors and pivot must be set
 * before them.
 */
#include "engine/ui/Rect.h"

#include "engine/core/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Settings.h"

namespace hx::ui {
namespace {

HX_COMPONENT("rect", Rect);

// In a parent 400 wide, anchors 0 and 1 with a `sizeDelta` of -20 give 380.
Vec2 sizeIn(const Rect& rect, const Area& parent) {
    return parent.size() * (rect.anchorMax - rect.anchorMin) + rect.sizeDelta;
}

Vec2 positionIn(const Rect& rect, const Area& parent) {
    // The pivot's share is taken between the anchors first, and that point is then looked up in
    // the parent's rectangle.
    return parent.at(Area{rect.anchorMin, rect.anchorMax}.at(rect.pivot)) + rect.anchoredPosition;
}

Placement parentPlacement(const Rect& rect) {
    return placementOf(rect.object().parent());
}

Placement wholeScreen() {
    const Vec2 half = Screen::size() / 2.0f;
    // A unit is a pixel here, counted from the middle of the screen.
    return {{-half, half}, glm::mat2(1), half};
}

/// A canvas lies in the column, in the middle of the screen.
Placement column(float scale) {
    // Dividing the area by the scale that the axes multiply by keeps the pixels the same: 1000
    // pixels at scale 2 are 500 units.
    const Vec2 half = Screen::columnSize() / 2.0f;
    return {{-half / scale, half / scale}, glm::mat2(scale), Screen::size() / 2.0f};
}

}  // namespace

Placement placementOf(const SceneObject* object) {
    if (!object) return wholeScreen();
    return placementOf(*object, placementOf(object->parent()));
}

Placement placementOf(const SceneObject& object, const Placement& parent) {
    // A canvas starts afresh: neither its parent's placement nor a Rect of its own counts.
    if (const Canvas* canvas = object.get<Canvas>()) return column(canvas->scaleFactor());
    const Rect* rect = object.get<Rect>();
    const Vec2 size = rect ? sizeIn(*rect, parent.area) : parent.area.size();
    const Vec2 pivot = rect ? rect->pivot : Vec2(0.5f);
    const Vec2 position = rect ? positionIn(*rect, parent.area) : parent.area.center();
    const Vec3 scale = object.localScale();
    // The columns are the object's x and y axes, turned and scaled, in the parent's units.
    const glm::mat2 pose(Vec2(object.localRotation() * axis::right) * scale.x,
                         Vec2(object.localRotation() * axis::up) * scale.y);
    // The pivot is the origin of the object's own units: a width of 100 with a pivot of 0.25 runs
    // from -25 to 75.
    return {{-size * pivot, size * (1.0f - pivot)}, parent.axes * pose, parent.toScreen(position)};
}

Rect* Rect::of(SceneObject* object) {
    Rect* rect = object->get<Rect>();
    return rect ? rect : object->add<Rect>();
}

Vec2 Rect::size() const {
    // Where the anchors coincide the parent adds nothing, which spares the walk up to the root.
    return anchorMin == anchorMax ? sizeDelta : placementOf(&object()).area.size();
}

void Rect::setSize(Vec2 size) {
    sizeDelta = size - parentPlacement(*this).area.size() * (anchorMax - anchorMin);
}

void Rect::setOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    // Puts the pivot at its share between the two offsets: 10 and -10 with a pivot of 0.5 give a
    // `sizeDelta` of -20 and a position of 0.
    anchoredPosition = min + sizeDelta * pivot;
}

Vec2 Rect::localPosition() const {
    return positionIn(*this, parentPlacement(*this).area);
}

void Rect::setLocalPosition(Vec2 position) {
    anchoredPosition = position - parentPlacement(*this).area.at(Area{anchorMin, anchorMax}.at(pivot));
}

Vec2 Rect::screenPosition() const {
    return placementOf(&object()).origin;
}

void Rect::setScreenPosition(Vec2 pixels) {
    const Placement parent = parentPlacement(*this);
    // A parent scaled to nothing has no way back from pixels to units, so the position then stays
    // as it was.
    if (determinant(parent.axes) != 0) setLocalPosition(parent.toLocal(pixels));
}

Vec2 Rect::screenCenter() const {
    return screenArea(&object()).center();
}

float Rect::angle() const {
    const Vec3 right = object().localRotation() * axis::right;
    return degrees(std::atan2(right.y, right.x));
}

void Rect::setAngle(float angle) {
    object().setLocalRotation(angleAxis(angle, axis::forward));
}

void Rect::read(const Data& data) {
    // Without an anchor, a Rect that is given a size sits at the parent's middle, and any other
    // fills the parent.
    Area anchors = data.has("size") ? Area{Vec2(0.5f), Vec2(0.5f)} : unitArea;
    if (data.has("anchor")) anchors = readAnchors(data["anchor"]);
    anchorMin = anchors.min;
    anchorMax = anchors.max;
    // The pivot follows the anchors unless it is given: anchored at the corner (1, 1), the
    // rectangle lies inwards from it.
    pivot = anchors.center();
    readPoint(data, "pivot", pivot);

    Insets inset;
    readInsets(data, "inset", inset);
    // This overwrites both fields, so "size" and "at" can only be added afterwards.
    setOffsets(inset.low, -inset.high);
    sizeDelta += data.get("size", Vec2());
    anchoredPosition += data.get("at", Vec2());
    // Positive turns in the data are clockwise, the opposite of `setAngle`.
    if (data.has("turn")) setAngle(-data["turn"].as<float>());
    if (data.has("scale")) object().setLocalScale({data["scale"].as<Vec2>(), 1});
}

}  // namespace hx::ui
