/*
 * Judges from the scene's colliders, meshes and interface what a person could see or touch at a
 * pixel. Most questions turn the pixel into a pointer ray and compare distances along it: to the
 * nearest element that takes a touch, to the element asked about, and to drawn solids. To find
 * pixels for an element, a shared pattern of offsets is laid over its screen rectangle and each
 * point is tested from the middle outward. `touchablePixels` and `aimAt` rest on `obstacle`, which
 * follows the rules of touch, while `reachablePixels` goes by what is drawn. The last functions
 * look up interface objects by name, path or picture.
 */
#include "playtest/Sight.h"

#include <functional>

#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "framework/LevelBase.h"
#include "framework/PlayerSave.h"
#include "framework/SceneComponents.h"
#include "game/Game.h"
#include "playtest/Playthrough.h"

namespace hx::sight {
namespace {

constexpr float referenceWidth = 720;
/// Trim that stands less than this proud of a control does not hide it.
constexpr float trimDepth = 0.006f;
/// Points are tried on a grid of this many steps to each side of a target's middle.
constexpr int gridReach = 3;

// With no hit the element stays null and the distance infinite, so the first real hit is nearer
// than the start value.
struct Pick {
    const Element* element = nullptr;
    float distance = infinity;
};

// Finds the nearest element that would take the touch. Colliders without an element, and those
// whose element is unusable, invisible or meant for another mode, are passed through, so the
// result may lie behind them.
Pick pick(const Ray& ray) {
    Pick nearest;
    for (const Collider* collider : Collider::all()) {
        const auto* link = collider->object().get<ElementReference>();
        const Element* element = link ? link->reference.get() : nullptr;
        if (!element || !element->usable || !element->visible) continue;
        if (element->availableInMode != GameMode::Any && element->availableInMode != PlayerSave::current->gameMode)
            continue;
        const auto distance = collider->hit(ray);
        // A hit shielded by the turn is dropped here and not after the loop, so that an element
        // farther along the ray can still be picked.
        if (distance && *distance < nearest.distance && !LevelBase::isShieldedByTurn(element, ray, *distance))
            nearest = {element, *distance};
    }
    return nearest;
}

/// The screen rectangle around the colliders by which the element is touched.
Bounds screenBounds(const Element& element) {
    Bounds bounds;
    // The touch may belong to the element's own collider or to that of its area, and either may be
    // missing. The rectangle grows to hold both.
    for (const Element* owner : {&element, static_cast<const Element*>(element.area.get())}) {
        const Collider* collider = owner ? owner->gameObject->get<Collider>() : nullptr;
        if (!collider) continue;
        const Bounds local = collider->localBounds();
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of `corner` choose min or max on each axis: 5 is binary 101, which
            // gives max x, min y and max z. The rectangle around all eight corners can be larger
            // than the shape, so its middle may miss the collider, which is why callers try a
            // whole grid.
            const Vec3 point = glm::mix(local.min, local.max, glm::bvec3(corner & 1, corner & 2, corner & 4));
            bounds.include({pixelOf(collider->object().toWorld(point)), 0});
        }
    }
    return bounds;
}

/// Offsets from a target's middle, in shares of its size, the shortest first.
const std::vector<Vec2>& searchPattern() {
    static const auto pattern = [] {
        std::vector<Vec2> offsets;
        for (int y = -gridReach; y <= gridReach; ++y) {
            // With a reach of 3 this gives 7 by 7 offsets from -3/7 to 3/7, so the points stay
            // inside the rectangle's edges. On a target 140 pixels wide they lie 20 pixels apart.
            for (int x = -gridReach; x <= gridReach; ++x) offsets.push_back(Vec2(x, y) / (2.0f * gridReach + 1));
        }
        // The sort is stable, so offsets of equal length keep their row order and a search yields
        // the same pixel in every run.
        std::ranges::stable_sort(offsets, {}, [](Vec2 offset) { return length(offset); });
        return offsets;
    }();
    return pattern;
}

}  // namespace

Vec2 pixelOf(Vec3 worldPoint) {
    return Game::worldToPixels(worldPoint);
}

// The far edges are outside: at a width of 720, x may be 0 but not 720.
bool isOnScreen(Vec2 pixel) {
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x < Screen::size().x && pixel.y < Screen::size().y;
}

const Element* elementAt(Vec2 pixel) {
    return pick(Game::pointerRay(pixel)).element;
}

/// A solid, other than those that `passes` lets through, that the ray meets nearer than trim before the distance.
static const SceneObject* solidWithin(const Ray& ray, float farthest,
                                      const std::function<bool(const SceneObject&)>& passes) {
    // For a touch at distance 2, solids from 1.994 onward are ignored. This also keeps a surface
    // that coincides with the touched one from hiding it.
    const float distance = farthest - trimDepth;
    for (const MeshRenderer* renderer : MeshRenderer::all()) {
        if (!renderer->mesh || renderer->material.blend != Blend::Opaque || renderer->material.cutoff >= 1) continue;
        const SceneObject& object = renderer->object();
        // The box test and `passes` come first because they are cheaper than testing the mesh.
        const auto reach = ray.hitBounds(renderer->worldBounds());
        if (!reach || *reach >= distance || passes(object)) continue;
        // The mesh is tested in its own space, yet the hit is compared with a world distance, so
        // the transformed ray has to keep the world ray's measure even for scaled objects.
        const auto hit = renderer->mesh->hit(ray.transformed(inverse(object.worldMatrix())));
        // Any solid near enough settles the question, so this is the first one found and not
        // necessarily the nearest.
        if (hit && *hit < distance) return &object;
    }
    return nullptr;
}

const SceneObject* solidBefore(const Ray& ray, float touchDistance, const Element& element) {
    // Everything at or below the element's object passes, so its own drawn parts do not count as
    // hiding it.
    return solidWithin(ray, touchDistance,
                       [&](const SceneObject& object) { return object.isWithin(element.gameObject); });
}

bool isInSight(Vec3 worldPoint, Vec3 facing, const SceneObject& bearer) {
    const Vec2 pixel = pixelOf(worldPoint);
    if (!isOnScreen(pixel)) return false;
    const Ray ray = Game::pointerRay(pixel);
    // A zero `facing` skips this test. Otherwise a surface seen edge-on, where the product is 0,
    // counts as unseen, like one turned away.
    if (facing != Vec3(0) && dot(facing, ray.direction) >= 0) return false;
    // The projection gives the point's distance along the ray, which holds for a direction of unit
    // length.
    return !solidWithin(ray, dot(worldPoint - ray.origin, ray.direction),
                        [&](const SceneObject& object) { return &object == &bearer; });
}

// The checks run from the front to the back: screen edge, interface, nearest element, then solids.
// The first that fails gives the reason, so the order decides which message a caller sees.
std::optional<std::string> obstacle(const Element& element, Vec2 pixel) {
    if (!isOnScreen(pixel)) return "it is off screen";
    if (const SceneObject* widget = ui::raycast(pixel)) return "under the pointer is the interface's " + widget->path();
    const Ray ray = Game::pointerRay(pixel);
    const Pick picked = pick(ray);
    if (!picked.element) return "under the pointer is nothing";
    // A hit on the element's area is as good as one on the element itself.
    if (picked.element != &element && picked.element != element.area)
        return "under the pointer is " + picked.element->name;
    if (const SceneObject* solid = solidBefore(ray, picked.distance, element)) {
        return "it is hidden behind " + solid->path();
    }
    return std::nullopt;
}

std::vector<Vec2> touchablePixels(const Element& element, size_t atMost) {
    std::vector<Vec2> pixels;
    const Bounds bounds = screenBounds(element);
    if (bounds.empty() || !element.usable || !element.visible) return pixels;
    for (const Vec2& offset : searchPattern()) {
        const Vec2 pixel = Vec2(bounds.center()) + offset * Vec2(bounds.size());
        if (!obstacle(element, pixel)) pixels.push_back(pixel);
        if (pixels.size() == atMost) break;
    }
    return pixels;
}

bool isDrawn(const Element& element) {
    const SceneObject& object = *element.gameObject;
    if (!object.activeInHierarchy()) return false;
    const MeshRenderer* renderer = object.get<MeshRenderer>();
    // An element without a renderer of its own counts as drawn as long as its object is active.
    return !renderer || renderer->enabled();
}

/// How far along the ray it meets the collider by which the element is touched, its own or its area's.
static std::optional<float> touchDistance(const Element& element, const Ray& ray) {
    std::optional<float> nearest;
    for (const Element* owner : {&element, static_cast<const Element*>(element.area.get())}) {
        const Collider* collider = owner ? owner->gameObject->get<Collider>() : nullptr;
        const auto hit = collider && collider->enabled() ? collider->hit(ray) : std::nullopt;
        // Where the ray meets both colliders, the nearer one is the place of touch.
        if (hit && (!nearest || *hit < *nearest)) nearest = hit;
    }
    return nearest;
}

std::optional<Vec3> touchPoint(const Element& element, Vec2 pixel) {
    const Ray ray = Game::pointerRay(pixel);
    const auto touch = touchDistance(element, ray);
    return touch ? std::optional(ray.at(*touch)) : std::nullopt;
}

// Unlike `touchablePixels`, this does not ask whether the element is usable or visible by its
// flags.
std::vector<Vec2> reachablePixels(const Element& element, size_t atMost) {
    std::vector<Vec2> pixels;
    const Bounds bounds = screenBounds(element);
    if (bounds.empty() || !isDrawn(element)) return pixels;
    for (const Vec2& offset : searchPattern()) {
        const Vec2 pixel = Vec2(bounds.center()) + offset * Vec2(bounds.size());
        if (!isOnScreen(pixel) || ui::raycast(pixel)) continue;
        const Ray ray = Game::pointerRay(pixel);
        // `pick` passes over unusable elements, so the distance to this one is measured on its own
        // collider or its area's.
        const auto touch = touchDistance(element, ray);
        if (!touch) continue;
        const Pick picked = pick(ray);
        const bool isOwn = picked.element == &element || (picked.element && picked.element == element.area);
        // Another element blocks only when it is nearer than the touch; one behind it does no
        // harm.
        const bool inFront = picked.element && !isOwn && picked.distance < *touch;
        if (!inFront && !solidBefore(ray, *touch, element)) pixels.push_back(pixel);
        if (pixels.size() == atMost) break;
    }
    return pixels;
}

// The plain causes are tested first, so that the message names the real one and not merely a
// missing pixel.
Vec2 aimAt(const Element& element) {
    if (!element.visible) throw PlayFailure("it is not visible");
    if (!element.usable) throw PlayFailure("it is not usable");
    const Bounds bounds = screenBounds(element);
    if (bounds.empty()) throw PlayFailure("it has no collider");
    const auto pixels = touchablePixels(element, 1);
    // The pattern begins at the middle, so when no pixel was found the middle has an obstacle too,
    // and that reason is reported.
    if (pixels.empty()) throw PlayFailure(obstacle(element, bounds.center()).value_or("it cannot be reached"));
    // The shorter side is scaled to the reference width: 90 pixels in a column 1080 wide count as
    // 60 and pass, while 45 count as 30 and are refused.
    const float side = std::min(bounds.size().x, bounds.size().y) * referenceWidth / Screen::columnSize().x;
    if (side < smallestTarget) throw PlayFailure(fmt::format("it is only {:.0f} pixels across", side));
    return pixels.front();
}

Vec2 freePixel() {
    // The places lie on the vertical middle line and are tried in this order, with the centre of
    // the screen last.
    for (const float height : {0.18f, 0.82f, 0.12f, 0.88f, 0.25f, 0.75f, 0.06f, 0.5f}) {
        const Vec2 pixel = Screen::size() * Vec2(0.5f, height);
        if (ui::raycast(pixel)) continue;
        // An element whose local name begins with "Collider" is accepted as a free place as well.
        if (!elementAt(pixel) || elementAt(pixel)->localName.starts_with("Collider")) return pixel;
    }
    throw PlayFailure("there is no free place on the screen to put a finger");
}

SceneObject* findShown(std::string_view name) {
    const size_t slash = name.find('/');
    SceneObject* found = nullptr;
    Scenes::world().visit([&](SceneObject& object) {
        // For "Menu/Panel/Text" the object must be called "Menu" and the rest is looked up below
        // it; without a slash the whole name is compared. A match that is not active does not end
        // the search, so a later object of the same name can still be found.
        if (found || object.name != name.substr(0, slash)) return;
        SceneObject* wanted = slash == std::string_view::npos ? &object : object.findDescendant(name.substr(slash + 1));
        if (wanted && wanted->activeInHierarchy()) found = wanted;
    });
    return found;
}

float shownAlpha(std::string_view name) {
    const SceneObject* widget = findShown(name);
    if (!widget) return 0;
    if (const auto* graphic = widget->get<ui::Image>()) return graphic->color.a;
    if (const auto* graphic = widget->get<ui::Text>()) return graphic->color.a;
    // An object that has neither picture nor text counts as fully opaque once it is shown.
    return 1;
}

std::optional<std::string> shownText(std::string_view name) {
    const SceneObject* widget = findShown(name);
    const auto* text = widget ? widget->get<ui::Text>() : nullptr;
    // Text with an alpha of 0 is treated as not shown, though its object is active.
    return text && text->color.a > 0 ? std::optional(text->text) : std::nullopt;
}

std::optional<Vec2> pixelOn(SceneObject& widget) {
    const ui::Area area = ui::screenArea(&widget);
    for (const Vec2& offset : searchPattern()) {
        const Vec2 pixel = area.center() + offset * area.size();
        const SceneObject* hit = isOnScreen(pixel) ? ui::raycast(pixel) : nullptr;
        // The press may land on a child, such as a label on a button, so anything within the
        // widget counts.
        if (hit && hit->isWithin(&widget)) return pixel;
    }
    return std::nullopt;
}

bool showsPicture(const ui::Area& area, std::string_view picture) {
    bool shown = false;
    Scenes::world().visit([&](SceneObject& object) {
        // Once the picture is found the remaining objects are skipped; otherwise the assignment
        // below would overwrite the result.
        const auto* image = shown || !object.activeInHierarchy() ? nullptr : object.get<ui::Image>();
        if (!image || !image->isRunning() || image->isMask || image->color.a <= 0) return;
        // An override texture is what gets drawn, so it is compared in place of the image's own.
        const Texture* drawn = image->overrideTexture ? image->overrideTexture.get() : image->texture().get();
        shown = drawn && drawn->name() == picture && area.contains(ui::screenArea(&object).center());
    });
    return shown;
}

}  // namespace hx::sight
