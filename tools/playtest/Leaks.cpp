#include "playtest/Leaks.h"

#include <fmt/core.h>

#include "engine/scene/Collider.h"
#include "engine/scene/SceneObject.h"
#include "framework/LevelBase.h"
#include "game/Game.h"
#include "playtest/Sight.h"

namespace hx {
namespace {

constexpr int orbitStops = 36;
/// A collider is aimed at in its middle, and this far toward each corner.
constexpr float cornerShare = 0.8f;

struct View {
    std::string name;
    Vec3 eye;
    const Element* spentArea = nullptr;  ///< The close-up's own zoom area.
};

struct Target {
    const Element* element;
    const Collider* collider;
    Bounds bounds;
};

std::vector<View> allViews() {
    std::vector<View> views;
    for (int stop = 0; stop < orbitStops; ++stop) {
        const float angle = 360.0f * stop / orbitStops;
        for (const float height : {Game::cameraMinHeight, Game::cameraHeightTopCageLimit, Game::cameraHeightClamp}) {
            const auto toWorld =
                height > Game::cameraHeightTopCageLimit ? Game::polarToTopCage : Game::polarToCartesian;
            views.push_back({fmt::format("the orbit at {} degrees, height {}", angle, height),
                             toWorld(radians(angle), height, Game::cameraUnzoomedDistance)});
        }
    }
    for (int i = 0; i < LevelBase::zoomAreasCount; ++i) {
        const Element* camera = LevelBase::zoomCameras[i];
        views.push_back({camera->localName, LevelBase::getPosition(camera), LevelBase::zoomAreas[i]});
    }
    return views;
}

std::vector<Target> allTargets() {
    std::vector<Target> targets;
    for (const Element* element : LevelBase::elements) {
        const Collider* collider = element->gameObject->get<Collider>();
        const bool usable = element->usable || element == Game::currentZoomElement;
        if (collider && collider->enabled() && usable && element->visible && element->gameObject->activeInHierarchy())
            targets.push_back({element, collider, collider->worldBounds()});
    }
    // The large ones stop most rays, so trying them first saves time.
    std::ranges::sort(targets, std::greater(), [](const Target& each) { return length(each.bounds.size()); });
    return targets;
}

/// False for what a touch does nothing to, or only zooms to.
bool isControl(const Element* element) {
    // The cage's core, which only stops touches (`insideCol`, or `colliderInside` in some cages), and its base.
    for (const std::string_view core : {"insideCol", "colliderInside", "baseRotation"}) {
        if (element->localName.starts_with(core)) return false;
    }
    if (contains(LevelBase::zoomAreas, element) || contains(LevelBase::inventory, element)) return false;
    const auto isIdleOwner = [&](const Element* each) {
        return each->area == element && !(each->usable && each->visible);
    };
    return std::ranges::none_of(LevelBase::elements, isIdleOwner);
}

/// The distance at which the ray touches the target, unless something else takes the touch.
std::optional<float> touch(const Ray& ray, const Target& target, const std::vector<Target>& all, const View& view) {
    const auto reach = target.collider->hit(ray);
    if (!reach || LevelBase::isShieldedByTurn(target.element, ray, *reach)) return std::nullopt;
    for (const Target& other : all) {
        if (&other == &target || other.element == view.spentArea) continue;
        if (ray.hitBounds(other.bounds).value_or(infinity) >= *reach) continue;
        if (other.collider->hit(ray).value_or(infinity) < *reach) return std::nullopt;
    }
    return reach;
}

/// What hides the target wherever it can be touched in this view, or null.
const SceneObject* coverOf(const Target& target, const std::vector<Target>& all, const View& view) {
    const Bounds box = target.collider->localBounds();
    const SceneObject* cover = nullptr;
    for (int spot = 0; spot < 9; ++spot) {
        const Vec3 offset = spot == 8 ? Vec3(0) : Vec3(spot & 1, spot >> 1 & 1, spot >> 2) * 2.0f - 1.0f;
        const Vec3 aim = target.collider->object().toWorld(box.center() + offset * box.size() * cornerShare / 2.0f);
        const Ray ray{view.eye, normalize(aim - view.eye)};
        const auto reach = touch(ray, target, all, view);
        if (!reach) continue;
        cover = sight::solidBefore(ray, *reach, *target.element);
        if (!cover) return nullptr;
    }
    return cover;
}

}  // namespace

std::map<std::string, std::string> findLeaks() {
    const std::vector<View> views = allViews();
    const std::vector<Target> targets = allTargets();
    std::map<std::string, std::string> leaks;
    for (const Target& target : targets) {
        if (!isControl(target.element)) continue;
        for (const View& view : views) {
            const SceneObject* cover = coverOf(target, targets, view);
            if (!cover) continue;
            leaks[target.element->localName] = fmt::format("through {} from {}", cover->name, view.name);
            break;
        }
    }
    return leaks;
}

}  // namespace hx
