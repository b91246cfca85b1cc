#include "levels/box/twoplayer/PartnerTouchMarks.h"

#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Files.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/DrawnClues.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "framework/LevelBase.h"
#include "game/Game.h"
#include "network/NetClient.h"

namespace hx {
namespace {

/// A mark stays this long after the part last moved, or after the partner's device last reported it while the mark
/// showed, so that a glance catches it between two small moves, and after the partner lets go.
constexpr float LINGER = 0.6f;
/// Less than this along its clip, or in the holder's units, is no move.
constexpr float STILL = 1e-4f;
/// The card's size, in the holder's units (as its template draws it), and how much nearer to the device it stands
/// than the part, so that it is drawn over what lies round the part.
constexpr Vec2 CARD{0.086f, 0.124f};
constexpr float NEARER = 0.06f;
/// And nearer again by this much for each unit that it stands away from the part on the screen.
constexpr float LEAN = 0.6f;
/// Between the part and the card, in the holder's units: room for the line that ties them.
constexpr float GAP = 0.03f;
/// The width of the line from the card to the part, in the holder's units, as its template draws it.
constexpr float LINE = 0.012f;
/// Parts further than this behind the one marked, in the holder's units, stand on another side of the box.
constexpr float BEHIND = 0.25f;
/// The sides that a card may take, as the device sees them, the first the most wanted: above the part, then to its
/// right, left and below, then at its corners; and, where those cover other parts, as much again further out.
constexpr std::array<Vec2, 8> SIDES{Vec2{0, 1}, Vec2{1, 0},  Vec2{-1, 0}, Vec2{0, -1},
                                    Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}};
constexpr int FURTHEST = 2;
/// The place after every side, as `cardBeside` counts them: over the part itself, where `overThePart` allows it.
constexpr int OVER = static_cast<int>(SIDES.size()) * (FURTHEST + 1);
/// What a card over its own part costs: less than one beside it that stands over a third of another part.
constexpr float OVER_PART = 3;
/// On a part that both players work, how long after this player lets go the partner's device may still send back
/// what it took of this player's moves, or let the part out by its rules: the partner holds a report for half a
/// second, and the way back takes as long again.
constexpr float OWN_ECHO = 1.5f;
/// A part reported within this long is reported still: four ticks, of which one or two may be lost.
constexpr float FRESH = 0.2f;
/// What a card costs for each number or sign that it covers, and a line for each that it crosses, and for each other
/// part that it crosses: more than a card that stands wholly over another part, since a mark over a clue hides what
/// the player reads, and a line through one part to the next points at the wrong one.
constexpr float SIGN_COVERED = 100;
constexpr float SIGN_CROSSED = 100;
constexpr float PART_CROSSED = 15;

/// A rectangle on the screen, in pixels.
struct Area {
    Vec2 min{infinity};
    Vec2 max{-infinity};

    bool empty() const { return min.x > max.x; }
    Vec2 center() const { return (min + max) / 2.0f; }
    float size() const { return empty() ? 0 : (max.x - min.x) * (max.y - min.y); }
    float overlap(const Area& other) const {
        const Vec2 low = glm::max(min, other.min);
        const Vec2 high = glm::min(max, other.max);
        return low.x < high.x && low.y < high.y ? (high.x - low.x) * (high.y - low.y) : 0;
    }
};

/// Where `bounds` shows on the screen, and how deep the middle of it lies; empty where any of it is behind the eye.
Area onScreen(const Camera& camera, const Bounds& bounds, float* depth = nullptr) {
    Area area;
    if (bounds.empty()) return area;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z};
        const Vec3 seen = camera.worldToScreenPoint(point);
        if (seen.z <= 0) return {};
        area.min = glm::min(area.min, Vec2(seen));
        area.max = glm::max(area.max, Vec2(seen));
    }
    if (depth) *depth = camera.worldToScreenPoint(bounds.center()).z;
    return area;
}

/// What is drawn of `object` and below it, where it shows.
Bounds drawnBounds(SceneObject& object) {
    Bounds bounds;
    if (!object.activeInHierarchy()) return bounds;
    object.forEach<MeshRenderer>([&](MeshRenderer& renderer) {
        if (!renderer.object().activeInHierarchy()) return;
        const Bounds part = renderer.worldBounds();
        if (part.empty()) return;
        bounds.include(part.min);
        bounds.include(part.max);
    });
    return bounds;
}

/// The card on `side` (as `SIDES` counts them, and then once more for each step further out) of `part`.
Area cardBeside(const Area& part, int side, Vec2 card, float gap) {
    if (side == OVER) return {part.center() - card / 2.0f, part.center() + card / 2.0f};
    const Vec2 direction = SIDES[static_cast<size_t>(side) % SIDES.size()];
    const float further = static_cast<float>(side / static_cast<int>(SIDES.size()));
    Vec2 middle = part.center();
    for (int k = 0; k < 2; ++k) {
        const float off = gap + further * (card[k] + gap) + card[k] / 2;
        if (direction[k] > 0) middle[k] = part.max[k] + off;
        if (direction[k] < 0) middle[k] = part.min[k] - off;
    }
    return {middle - card / 2.0f, middle + card / 2.0f};
}

/// The line from a card to its part, on the screen: from the card's edge nearest the part's middle, over the part's
/// edge and on towards its middle, half way or `into` at the most, so that it ends on the part itself and not on
/// what lies round it (the part's bounds take in its depth, and reach past what is drawn of it).
std::pair<Vec2, Vec2> lineBetween(const Area& card, const Area& part, float into) {
    const Vec2 from = glm::clamp(part.center(), card.min, card.max);
    const Vec2 edge = glm::clamp(from, part.min, part.max);
    const Vec2 inwards = (part.center() - edge) * 0.5f;
    const float way = length(inwards);
    return {from, way > into ? edge + inwards * (into / way) : edge + inwards};
}

SceneObject* touchedObject(const Element& element) {
    if (element.gameObject && element.gameObject->get<Collider>()) return element.gameObject.get();
    const Element* area = element.area;
    if (area && area->gameObject && area->gameObject->get<Collider>()) return area->gameObject.get();
    return nullptr;
}

}  // namespace

void PartnerTouchMarks::init(SceneObject* holderObject, std::vector<SceneObject*> keepInSightObjects,
                             PartnerMarkRules given) {
    holder = holderObject;
    rules = given;
    watched.clear();
    keepInSight.clear();
    for (SceneObject* object : keepInSightObjects) {
        if (object) keepInSight.emplace_back(object);
    }
    readSigns();
    touchable.clear();
    for (Element* element : LevelBase::elements) {
        SceneObject* touched = touchedObject(*element);
        if (!touched) continue;
        touchable.emplace_back(element, touched);
        if (element->dontSync) continue;
        Watched entry{.element = element, .touched = touched, .current = element->current};
        entry.place = placeOf(entry);
        watched.push_back(entry);
    }
}

void PartnerTouchMarks::readSigns() {
    signs.clear();
    if (!holder) return;
    DrawnClues drawn;
    try {
        drawn = DrawnClues::read(asText(Assets::read(fmt::format("clues/{}.clues", Scenes::activeName()))));
    } catch (const std::exception&) {
        // A scene built without its list has no signs to keep clear.
        return;
    }
    // The list names each object from the top of the puzzle down, the box among them.
    const std::string within = holder->name + "/";
    for (const DrawnClues::Object& each : drawn.objects) {
        const size_t from = each.path.starts_with(within) ? 0 : each.path.find("/" + within);
        if (from == std::string::npos) continue;
        SceneObject* object =
            holder->find(std::string_view(each.path).substr(from == 0 ? within.size() : from + 1 + within.size()));
        if (!object) continue;
        for (const DrawnClues::Clue& clue : each.clues) {
            if (clue.kind == "symbol" && clue.size > 0) signs.push_back({object, clue.at, clue.size, clue.facing});
        }
    }
}

Vec3 PartnerTouchMarks::placeOf(const Watched& watched) const {
    const Vec3 world = watched.element->gameObject->position();
    return holder ? holder->toLocal(world) : world;
}

void PartnerTouchMarks::update(float dt) {
    if (!holder || NetClient::partnerCount() == 0) return;
    for (Watched& entry : watched) {
        if (!entry.element || !entry.touched) continue;
        const Element& element = *entry.element;
        const Vec3 where = placeOf(entry);
        const bool moved = std::abs(element.current - entry.current) > STILL || length(where - entry.place) > STILL;
        entry.current = element.current;
        entry.place = where;
        // The partner's device reports a part with every tick while its player's finger is on it, moved or not, and
        // each report starts the claim again: a claim that has not run down since the last frame was reported anew.
        const bool reported = element.claimLost >= 0 && element.claimLost >= entry.claim;
        entry.claim = element.claimLost;
        entry.sinceReport = reported ? 0 : entry.sinceReport + dt;
        // A part that this player has had under the finger is this player's own, or shared: the partner's device
        // sends back what it takes of this player's moves, and its rules let this player's buttons out, and neither
        // is the partner's finger.
        // Where both players work the part, it is this player's again only while this player's finger is on it and
        // for a moment after.
        if (element.focused) {
            entry.touchedHere = true;
            entry.sinceTouched = 0;
        }
        bool echoPassed = false;
        if (!element.focused && rules.partsOfBoth && entry.touchedHere) {
            entry.sinceTouched += dt;
            echoPassed = entry.sinceTouched > OWN_ECHO;
            if (echoPassed) entry.touchedHere = false;
        }
        const bool drawn = !rules.onlyWhatIsDrawn || entry.touched->activeInHierarchy();
        const bool partners = element.owner == Owner::Somebody && element.claimLost >= 0 && !entry.touchedHere && drawn;
        // A part that the partner moved stays marked while it is reported, held still under the finger as a button
        // kept in or a lever kept at its end, and goes once the reports stop; and one that the partner took while
        // this player's echo of it ran, and still holds once the echo has passed, is marked then.
        if (partners && (moved || (reported && entry.shown > 0) || (echoPassed && entry.sinceReport < FRESH))) {
            entry.shown = LINGER;
        } else {
            entry.shown = std::max(0.0f, entry.shown - dt);
        }
        if (entry.shown <= 0) {
            if (entry.mark) entry.mark->setActive(false);
            if (entry.leader) entry.leader->setActive(false);
            continue;
        }
        if (!entry.mark) entry.mark = Scenes::instantiateTemplate("partnerTouchMark", holder.get());
        if (!entry.leader) entry.leader = Scenes::instantiateTemplate("partnerTouchLeader", holder.get());
        if (!entry.mark->activeSelf()) entry.side = -1;
        entry.mark->setActive(true);
        place(entry);
    }
}

void PartnerTouchMarks::touchedThere(Element* element) {
    if (!holder || NetClient::partnerCount() == 0) return;
    for (Watched& entry : watched) {
        if (entry.element.get() != element) continue;
        entry.shown = LINGER;
        return;
    }
    // A part that each device keeps to itself is watched from the first time that it is marked.
    SceneObject* touched = element ? touchedObject(*element) : nullptr;
    if (!touched) return;
    Watched entry{.element = element, .touched = touched, .current = element->current};
    entry.place = placeOf(entry);
    entry.shown = LINGER;
    watched.push_back(entry);
}

void PartnerTouchMarks::place(Watched& entry) {
    const Camera& camera = *Game::instance->sceneCamera;
    const SceneObject& eye = camera.object();
    const float scale = holder->worldScale().x;
    const Bounds bounds = entry.touched->get<Collider>()->worldBounds();
    const Vec3 middle = bounds.center();
    float depth = 0;
    const Area part = onScreen(camera, bounds, &depth);
    // Pixels to a unit of the holder, at the part's depth.
    const float pixels = std::abs(camera.worldToScreenPoint(middle + eye.right() * (0.01f * scale)).x -
                                  camera.worldToScreenPoint(middle).x) /
                         0.01f;
    if (part.empty() || pixels <= 0) {
        entry.mark->setActive(false);
        entry.leader->setActive(false);
        return;
    }
    const Vec2 card = CARD * pixels;
    const float gap = GAP * pixels;
    // Every number and sign in sight on this side of the box, also one that a part has moved off.
    std::vector<Area> shownSigns;
    for (const Sign& sign : signs) {
        if (!sign.object || !sign.object->activeInHierarchy()) continue;
        if (const auto* renderer = sign.object->get<MeshRenderer>(); renderer && !renderer->enabled()) continue;
        const Vec3 at = sign.object->toWorld(sign.at);
        if (sign.facing != Vec3(0)) {
            const Vec3 facing = sign.object->toWorld(sign.at + sign.facing) - at;
            if (dot(facing, eye.position() - at) <= 0) continue;
        }
        const Vec3 seenAt = camera.worldToScreenPoint(at);
        if (seenAt.z <= 0 || seenAt.z > depth + BEHIND * scale) continue;
        const Vec2 half{sign.size * sign.object->worldScale().x / scale * pixels / 2};
        shownSigns.push_back({Vec2(seenAt) - half, Vec2(seenAt) + half});
    }
    // A card that a part has carried over a number or a sign, as a shutter that slides off the number under it,
    // takes its side again.
    if (entry.side >= 0) {
        const Area there = cardBeside(part, entry.side, card, gap);
        const auto [from, to] = lineBetween(there, part, gap);
        const Vec2 halfWidth{LINE * pixels / 2};
        const Area line{glm::min(from, to) - halfWidth, glm::max(from, to) + halfWidth};
        for (const Area& sign : shownSigns) {
            if (there.overlap(sign) > 0 || line.overlap(sign) > 0) entry.side = -1;
        }
    }
    if (entry.side < 0) {
        std::vector<Area> others;
        for (const auto& [element, touched] : touchable) {
            if (!element || !touched || element.get() == entry.element.get()) continue;
            if (!touched->activeInHierarchy()) continue;
            float otherDepth = 0;
            const Area area = onScreen(camera, touched->get<Collider>()->worldBounds(), &otherDepth);
            if (!area.empty() && otherDepth < depth + BEHIND * scale) others.push_back(area);
        }
        // Nor the card of another part that shows now.
        for (const Watched& other : watched) {
            if (&other != &entry && other.mark && other.mark->activeSelf())
                others.push_back({other.cardMin, other.cardMax});
        }
        for (const Ref<SceneObject>& object : keepInSight) {
            if (!object) continue;
            float otherDepth = 0;
            const Area area = onScreen(camera, drawnBounds(*object), &otherDepth);
            if (!area.empty() && otherDepth < depth + BEHIND * scale) others.push_back(area);
        }
        const Area screen{Vec2(0), camera.pixelSize()};
        // Above the band round the top of the box is off the face, as off the screen.
        float roof = infinity;
        if (std::isfinite(ceiling)) {
            Vec3 under = holder->toLocal(middle);
            under.y = ceiling;
            const Vec3 seenUnder = camera.worldToScreenPoint(holder->toWorld(under));
            if (seenUnder.z > 0) roof = seenUnder.y;
        }
        float best = infinity;
        const int sides = rules.overThePart ? OVER + 1 : OVER;
        for (int side = 0; side < sides; ++side) {
            const Area there = cardBeside(part, side, card, gap);
            // The line from the card to the part crosses nothing either: a line over another part points at that.
            const auto [from, to] = lineBetween(there, part, gap);
            const Vec2 halfWidth{LINE * pixels / 2};
            const Area line{glm::min(from, to) - halfWidth, glm::max(from, to) + halfWidth};
            float covered = 0;
            int crossed = 0;
            for (const Area& other : others) {
                covered += there.overlap(other);
                if (line.overlap(other) > 0) ++crossed;
            }
            int signsCovered = 0;
            int signsCrossed = 0;
            for (const Area& sign : shownSigns) {
                if (there.overlap(sign) > 0) ++signsCovered;
                if (line.overlap(sign) > 0) ++signsCrossed;
            }
            const float outside =
                there.size() - there.overlap(screen) +
                (there.max.x - there.min.x) * std::max(0.0f, there.max.y - std::max(roof, there.min.y));
            // A number or a sign under it or its line weighs most, then what it covers and the parts that its line
            // crosses, then how far out it stands, then the order of the sides.
            const float cost =
                (covered + 10 * outside) / there.size() * 10 + static_cast<float>(crossed) * PART_CROSSED +
                static_cast<float>(signsCovered) * SIGN_COVERED + static_cast<float>(signsCrossed) * SIGN_CROSSED +
                (side == OVER ? OVER_PART
                              : static_cast<float>(side / static_cast<int>(SIDES.size())) * 0.5f +
                                    static_cast<float>(side) * 0.01f);
            if (cost < best) {
                best = cost;
                entry.side = side;
            }
        }
    }
    const Area there = cardBeside(part, entry.side, card, gap);
    entry.cardMin = there.min;
    entry.cardMax = there.max;
    const Vec2 seen = Vec2(camera.worldToScreenPoint(middle));
    const Vec3 toCamera = normalize(eye.position() - middle);
    const Vec3 up = normalize(eye.up() - toCamera * dot(eye.up(), toCamera));
    // A point of the screen at the part's depth, brought nearer along the ray from the eye, where it shows the same:
    // the further from the part, the nearer, since a face seen from above leans out towards the eye over the part
    // and would take in the top of a card that stood only a little in front of the part.
    const auto toWorld = [&](Vec2 point, float nearer) {
        const Vec2 off = (point - seen) / pixels;
        const Vec3 at = middle + (eye.right() * off.x + eye.up() * off.y) * scale;
        const float reach = nearer + LEAN * (length(off) + CARD.y / 2);
        return at + normalize(eye.position() - at) * (reach * scale);
    };
    entry.mark->setPosition(toWorld(there.center(), NEARER));
    // Panel space: the face looks along -y, and +z is up.
    entry.mark->setRotation(lookRotation(up, -toCamera));
    // The line: from the card's edge nearest the part onto the part, a little behind the card.
    const auto [from, to] = lineBetween(there, part, gap);
    const float along = length(to - from) / pixels;
    entry.leader->setActive(along > 0.004f);
    if (along <= 0.004f) return;
    const Vec3 start = toWorld(from, NEARER * 0.9f);
    const Vec3 end = toWorld(to, NEARER * 0.9f);
    entry.leader->setPosition((start + end) / 2.0f);
    entry.leader->setRotation(lookRotation(normalize(end - start), -toCamera));
    entry.leader->setLocalScale({1, 1, length(end - start) / scale});
}

}  // namespace hx
