/*
 * Holds the small steps from which cages build their stages, mostly thin layers over LevelBase
 * that keep no state of their own. Zoom areas are paired with cameras by name and registered, and
 * `zoomCameraOf` later looks the camera up in that registry.
 */
#include "levels/cage/frame/CageSteps.h"

#include <cctype>

#include "engine/core/Log.h"

namespace hx {
namespace {

/// The scene object's name, without its tag.
std::string_view objectName(std::string_view path) {
    // Without a slash, `rfind` gives npos and adding 1 wraps to 0, so the whole path is kept.
    // "cage/leverZoom#2" becomes "leverZoom".
    const std::string_view last = path.substr(path.rfind('/') + 1);
    return last.substr(0, last.find('#'));
}

Element* cameraNamedFor(const Element* area) {
    const std::string_view name = objectName(area->name);
    constexpr std::string_view ending = "Zoom";
    // A name that is nothing but the ending is refused, as it leaves no letter to raise at index 3
    // below.
    if (!name.ends_with(ending) || name.size() == ending.size()) return nullptr;
    std::string camera = "cam" + std::string(name.substr(0, name.size() - ending.size()));
    // "leverZoom" has become "camlever" and now turns into "camLever". The cast is needed because
    // `toupper` is undefined for negative char values.
    camera[3] = static_cast<char>(std::toupper(static_cast<unsigned char>(camera[3])));
    const auto found = std::ranges::find_if(
        LevelBase::elements, [&](const Element* element) { return element && objectName(element->name) == camera; });
    return found == LevelBase::elements.end() ? nullptr : found->get();
}

}  // namespace

ZoomPair::ZoomPair(Element* area) : area(area), camera(area ? cameraNamedFor(area) : nullptr) {
    if (area && !camera) Log::error("The zoom area {} has no camera named after it", area->name);
}

void registerZoomAreas(std::initializer_list<ZoomPair> views) {
    for (const ZoomPair& view : views) LevelBase::registerZoomArea(view.area, view.camera);
}

Element* zoomCameraOf(const Element* area) {
    // The two lists run in parallel, so the area's index is also its camera's.
    const int pair = indexOf(LevelBase::zoomAreas, area);
    return pair < 0 ? nullptr : LevelBase::zoomCameras[pair].get();
}

void setAreas(const ElementList& parts, const ElementList& areas) {
    for (size_t i = 0; i < parts.size(); ++i) parts[i]->area = areas.at(i);
}

void setUsable(const ElementList& parts, bool usable) {
    for (Element* part : parts) part->usable = usable;
}

void playAll(const ElementList& parts, const PlayOptions& options) {
    for (Element* part : parts) LevelBase::play(part, options);
}

bool allAtEnd(const ElementList& parts) {
    // An empty list counts as being at its end.
    return std::ranges::all_of(parts, [](const Element* part) { return LevelBase::isAtEnd(part); });
}

bool dragToEnd(Element* part, float limit) {
    LevelBase::dragLinear(part);
    return LevelBase::animateToEnd(part, limit);
}

bool turnToEnd(Element* part, float limit) {
    LevelBase::rotateAbove(part, {.speed = -1});
    return LevelBase::animateToEnd(part, limit);
}

bool startWorking(Element* part, const IntroOptions& options) {
    // Once the part is on clip 1 this refuses it, which is why the answer is true a single time.
    if (part->animationClip != 0 || part->animating) return false;
    // With `endsAtStart`, a part resting at 0 on clip 0 counts as arrived, so it must have been
    // moved off 0 before this is first asked.
    if (options.endsAtStart ? part->current > 0 : part->current < 1) return false;
    LevelBase::setAnimationClip(part, 1);
    if (options.circular) part->circular = true;
    if (options.usable) part->usable = true;
    return true;
}

bool castSpell(const Element* wand, Element* target, GestureType spell) {
    LevelBase::updateWandTarget(wand, target);
    // Until the spell is drawn the wand keeps its target, and the next event tries again.
    if (!LevelBase::checkSpell(target, spell)) return false;
    LevelBase::clearWandTarget();
    return true;
}

}  // namespace hx
