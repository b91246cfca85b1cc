/*
 * Works out where an object stands from its placement keys. `poseOf` joins the pose of a named
 * side, the object's place in a row, column, grid or ring, and its own offsets and turns. `Space`
 * decides whether written coordinates are used as they are or converted by `fromShape`, so
 * `spaceOf` has to run first.
 */
#include "Placement.h"

#include <fmt/format.h>

#include <algorithm>

namespace hx::bake {
namespace {

constexpr std::string_view layoutKeys[] = {"row", "column", "grid", "ring"};
constexpr std::string_view poseKeys[] = {"position", "rotation", "scale", "side", "at", "turn", "tilt", "upright"};

/// A place in a layout, as [right, up] from its centre.
struct Place {
    Vec2 offset{0};
    float turn = 0;
};

// Steps from the middle of the layout: a count of 4 gives -1.5, -0.5, 0.5 and 1.5, and a count of
// 1 gives 0.
float centred(int rank, int count) {
    return static_cast<float>(rank) - static_cast<float>(count - 1) / 2;
}

Place gridPlace(const Data& grid, Slot slot) {
    const int columns = grid.require("columns").as<int>();
    if (columns < 1) grid.fail("expected at least one column");
    // Rounds up, so 7 members in 3 columns need 3 rows. A last row that isn't full stays at the
    // left.
    const int rows = grid.get("rows", (slot.count + columns - 1) / columns);
    const Vec2 cell(centred(slot.rank % columns, columns), -centred(slot.rank / columns, rows));
    return {cell * grid.require("gap").as<Vec2>()};
}

Place ringPlace(const Data& ring, Slot slot) {
    // An arc has a member at both of its ends, and a full circle only one there.
    const float sweep = ring.get("sweep", 360.0f);
    // Five members over 90 degrees get 4 steps of 22.5, while four on a full circle stand 90
    // apart. The minimum of 1 keeps a single member on an arc from dividing by zero.
    const int steps = std::abs(sweep) >= 360 ? slot.count : std::max(1, slot.count - 1);
    const float angle = ring.get("start", 0.0f) + sweep * static_cast<float>(slot.rank) / static_cast<float>(steps);
    const Vec2 direction(std::sin(radians(angle)), std::cos(radians(angle)));
    return {direction * ring.require("radius").as<Vec2>(), ring.get("face", false) ? angle : 0};
}

Place placeIn(const Setting& setting) {
    const Data layout = setting.evaluate();
    if (layout.isNull()) return {};
    // A written `count` replaces the real one: with 5, three members fill the first three of five
    // places. It is at least 1, because `ringPlace` divides by it.
    const Slot slot{setting.slot.rank, std::max(1, layout.get("count", setting.slot.count))};
    Place place;
    if (setting.key() == "grid") {
        place = gridPlace(layout, slot);
    } else if (setting.key() == "ring") {
        place = ringPlace(layout, slot);
    } else {
        const float along = centred(slot.rank, slot.count) * layout.require("gap").as<float>();
        place.offset = setting.key() == "row" ? Vec2(along, 0) : Vec2(0, -along);
    }
    // Stands after the reads above, which settle the keys that this layout knows.
    layout.rejectUnknownKeys();
    return place;
}

// The last layout key wins, whichever it is. If its value is null, the object gets no layout
// place, and earlier ones aren't tried.
Place layoutPlace(const Settings& settings) {
    const auto isLayout = [](const Setting& setting) { return std::ranges::count(layoutKeys, setting.key()) > 0; };
    const auto found = std::find_if(settings.all().rbegin(), settings.all().rend(), isLayout);
    return found == settings.all().rend() ? Place{} : placeIn(*found);
}

Pose sidePose(const Data& name, const Data& sides) {
    if (name.isNull()) return {};
    const Data& side = sides[name.as<std::string>()];
    if (side.isNull()) name.fail(fmt::format("the shell has no side '{}'", name.as<std::string>()));
    const Pose pose{side.get("position", Vec3(0)), euler(side.get("rotation", Vec3(0))), Vec3(side.get("scale", 1.0f))};
    side.rejectUnknownKeys();
    return pose;
}

template <class T>
T valueOr(const Settings& settings, std::string_view key, T fallback) {
    const Data value = settings.value(key);
    return value.isNull() ? fallback : value.as<T>();
}

}  // namespace

Vec3 Space::point(const Data& written) const {
    if (written.isNull()) return Vec3(0);
    if (!written.isList()) written.fail("expected two or three numbers");
    const Vec3 numbers = written.items().size() == 2 ? Vec3(written.as<Vec2>(), 0) : written.as<Vec3>();
    return upright ? numbers : fromShape(numbers);
}

Vec3 Space::size(const Data& written) const {
    const Vec3 numbers = written.as<Vec3>();
    // Swaps height and depth without a change of sign, since these are extents: [1, 2, 3] becomes
    // (1, 3, 2).
    return upright ? numbers : Vec3(numbers.x, numbers.z, numbers.y);
}

Quat Space::tilt(Vec2 degrees) const {
    const Vec2 about = upright ? degrees : -degrees;
    return angleAxis(about.y, axis::forward) * angleAxis(about.x, axis::right);
}

// A single number tilts about the right axis only.
Vec2 readTilt(const Data& written) {
    if (written.isNull()) return Vec2(0);
    return written.isNumber() ? Vec2(written.as<float>(), 0) : written.as<Vec2>();
}

Space spaceOf(const Settings& settings, Space outer) {
    // A written `upright` decides. Otherwise the outer space is kept, except that an object on a
    // `side` isn't upright.
    return {valueOr(settings, "upright", outer.upright && settings.value("side").isNull())};
}

Pose poseOf(const Settings& settings, Space space, const Data& sides) {
    const Pose side = sidePose(settings.value("side"), sides);
    const Place place = layoutPlace(settings);
    const Vec3 offset = space.point(settings.value("at")) + space.fromShape(Vec3(place.offset, 0));
    // The rightmost factor acts first: the object's own `turn`, then `tilt`, `rotation`, the turn
    // from the layout, and finally the side.
    const Quat rotation = space.turn(place.turn) * euler(valueOr(settings, "rotation", Vec3(0))) *
                          space.tilt(readTilt(settings.value("tilt"))) * space.turn(valueOr(settings, "turn", 0.0f));
    // The side scales and rotates the offset but not `position`, which is added afterwards. With a
    // side at x = 5, scaled by 2 and unrotated, an offset of 1 and a `position` of 3 give x = 10.
    return {.position = side.position + side.rotation * (offset * side.scale) + valueOr(settings, "position", Vec3(0)),
            .rotation = side.rotation * rotation,
            .scale = side.scale * valueOr(settings, "scale", Vec3(1))};
}

bool isPlacementKey(std::string_view key) {
    return std::ranges::count(layoutKeys, key) > 0 || std::ranges::count(poseKeys, key) > 0;
}

}  // namespace hx::bake
