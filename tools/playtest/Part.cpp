/*
 * Finds an element of the level once, on construction, and then reads its pose and progress afresh
 * at each call.
 */
#include "playtest/Part.h"

#include "engine/scene/SceneObject.h"
#include "framework/LevelBase.h"
#include "playtest/Playthrough.h"
#include "playtest/Sight.h"

namespace hx {
namespace {

// Cuts at the first '#', so "lid#2" gives "lid"; without one, `npos` keeps the whole name.
std::string_view fieldName(const Element& element) {
    return std::string_view(element.localName).substr(0, element.localName.find('#'));
}

}  // namespace

Part::Part(const Element* element) : element_(element) {
    if (!element_) throw PlayFailure("an element is missing");
}

Part::Part(std::string_view name) : element_(find(name)) {
    if (!element_) throw PlayFailure(fmt::format("the level has no element '{}'", name));
}

const Element* Part::find(std::string_view name) {
    for (const Element* element : LevelBase::elements) {
        // The first match in list order wins, by cut field name or full `name`.
        if (element && (fieldName(*element) == name || element->name == name)) return element;
    }
    return nullptr;
}

std::string_view Part::name() const {
    return fieldName(*element_);
}

Vec3 Part::position() const {
    return element_->gameObject->position();
}

Mat4 Part::pose() const {
    return element_->gameObject->worldMatrix();
}

Mat4 Part::localPose() const {
    const SceneObject& object = *element_->gameObject;
    // Applied right to left: scaled, then turned, then moved.
    return glm::scale(glm::translate(Mat4(1), object.localPosition()) * glm::mat4_cast(object.localRotation()),
                      object.localScale());
}

std::optional<float> Part::shownAlong() const {
    // An empty optional compares less than any number, so while undrawn a caller's `< 1` holds and
    // `>= 1` fails.
    return sight::isDrawn(*element_) ? std::optional(element_->current) : std::nullopt;
}

}  // namespace hx
