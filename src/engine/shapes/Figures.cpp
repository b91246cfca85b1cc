/*
 * Turns a data entry into a flat outline. `readFigure` finds the entry's kind in the `figureKinds`
 * table, has that kind's reader build raw contours and untangles them. It then merges `plus`, cuts
 * the `border`, takes out `holes` and copies the result to `places`, in that order. The items of
 * `plus` and `holes` go through `readFigure` themselves, so figures can nest.
 */
#include "engine/shapes/Figures.h"

#include "engine/core/Data.h"

namespace hx {
namespace {

using Points = std::vector<Vec2>;

struct FigureKind {
    std::string_view key;
    /// `value` is what stands after the key, `entry` the map around it.
    Outline (*read)(const Data& value, const Data& entry);
};

int pointCount(const Data& value) {
    if (value.as<int>() < 3) value.fail("expected a count of at least 3");
    return value.as<int>();
}

// One reader serves three rows of the table. `innerPercent` gives the inner radius when the entry
// has no `inner`: a star of radius 2 gets 2 * 42 / 100 = 0.84.
template <Contour (*make)(int, float, float), int innerPercent>
Outline readToothed(const Data& value, const Data& entry) {
    const float radius = entry.require("radius").as<float>();
    return {make(pointCount(value), radius, entry.get("inner", radius * innerPercent / 100))};
}

Outline readRect(const Data& value, const Data& entry) {
    return {rectContour(value.as<Vec2>(), entry.get("round", 0.0f))};
}

Outline readCircle(const Data& value, const Data& entry) {
    const Vec2 radii = value.as<Vec2>();
    // The larger radius sets the default number of sides, so a long ellipse is as finely divided
    // as a circle of its greater radius.
    return {ellipseContour(radii, entry.get("sides", sidesFor(std::max(radii.x, radii.y))))};
}

Outline readNgon(const Data& value, const Data& entry) {
    return {ellipseContour(entry.require("radius").as<Vec2>(), pointCount(value))};
}

Outline readArc(const Data& value, const Data& entry) {
    const Vec2 degrees = value.as<Vec2>();
    return {arcContour(degrees.x, degrees.y, entry.require("radius").as<float>(), entry.require("width").as<float>())};
}

Outline readPolygon(const Data& value, const Data&) {
    return {value.as<Points>()};
}

Outline readLines(const Data& value, const Data& entry) {
    Outline strokes;
    // The strokes may overlap one another here; the NonZero pass in `readFigure` joins them.
    for (const Data& line : value.items())
        for (Contour& piece : strokeOutline(line.as<Points>(), entry.require("width").as<float>()))
            strokes.push_back(std::move(piece));
    return strokes;
}

Outline readLine(const Data& value, const Data& entry) {
    return strokeOutline(value.as<Points>(), entry.require("width").as<float>());
}

Outline readPath(const Data& value, const Data& entry) {
    // Under the odd rule a contour inside another becomes a hole whichever way it was drawn. This
    // has to happen here, because the NonZero pass in `readFigure` would fill an inner contour
    // that runs the same way as the outer one.
    Outline contours = untangled(pathOutline(value.as<std::string>()), Fill::Odd);
    const Vec2 size = entry.get("size", Vec2(1));
    for (Contour& contour : contours)
        for (Vec2& point : contour) point *= size;
    return contours;
}

Outline readGlyph(const Data& value, const Data& entry) {
    return glyphOutline(value.as<std::string>(), entry.get<std::string>("font", ""), entry.require("size").as<float>());
}

// The order matters only for an entry with more than one of these keys: the first row that matches
// wins.
constexpr std::array figureKinds{
    FigureKind{"rect", readRect},
    FigureKind{"circle", readCircle},
    FigureKind{"ngon", readNgon},
    FigureKind{"star", readToothed<starContour, 42>},
    FigureKind{"gear", readToothed<gearContour, 82>},
    FigureKind{"scallop", readToothed<scallopContour, 86>},
    FigureKind{"arc", readArc},
    FigureKind{"polygon", readPolygon},
    FigureKind{"line", readLine},
    FigureKind{"lines", readLines},
    FigureKind{"path", readPath},
    FigureKind{"glyph", readGlyph},
};

constexpr std::array<std::string_view, 9> settingKeys{"round", "inner", "width",  "size",  "font",
                                                      "plus",  "holes", "border", "places"};

// The offset is added after the turn, so a figure turns about its own origin. A turn of 90 gives
// `up` (1, 0) and `right` (0, -1), which takes the point (0, 1) to `offset` + (1, 0). Nothing is
// mirrored, so contours keep their direction.
void appendMoved(Outline& target, const Outline& figure, Vec2 offset, float turn) {
    const Vec2 up = onClock(turn, 1);
    const Vec2 right(up.y, -up.x);
    for (Contour contour : figure) {
        for (Vec2& point : contour) point = offset + right * point.x + up * point.y;
        target.push_back(std::move(contour));
    }
}

/// The figures of a `plus` or `holes` list, each at its own place.
Outline readList(const Data& list) {
    Outline all;
    for (const Data& entry : list.items()) {
        const std::optional<Outline> figure = readFigure(entry);
        if (!figure) entry.fail("expected a flat figure, such as rect, circle or path");
        appendMoved(all, *figure, entry.get("at", Vec2()), entry.get("turn", 0.0f));
        entry.rejectUnknownKeys();
    }
    return all;
}

// Where copies overlap, the winding adds up to 2 or more, which is still positive, so they merge.
// An empty list of places gives an empty figure.
Outline copiedTo(const Outline& figure, const Points& places) {
    Outline copies;
    for (const Vec2& place : places) appendMoved(copies, figure, place, 0);
    return untangled(copies, Fill::Positive);
}

}  // namespace

std::optional<Outline> readFigure(const Data& entry) {
    const auto kind = std::ranges::find_if(figureKinds, [&](const FigureKind& each) { return entry.has(each.key); });
    if (kind == figureKinds.end()) return std::nullopt;

    // NonZero fills a contour drawn in either direction, so a polygon listed clockwise works too.
    // Afterwards the contours run as `Outline` promises, which the Positive fills below rely on.
    Outline figure = untangled(kind->read(entry[kind->key], entry), Fill::NonZero);
    if (entry.has("plus")) {
        appendMoved(figure, readList(entry["plus"]), {}, 0);
        figure = untangled(figure, Fill::Positive);
    }
    // Cutting the shrunken figure out of the whole leaves a rim. Insetting can turn narrow parts
    // inside out, and the Positive fill drops those that run clockwise. As this stands between
    // `plus` and `holes`, the rim follows the joined shape, while holes pierce it without gaining
    // a rim of their own.
    if (const float border = entry.get("border", 0.0f); border > 0)
        figure = subtracted(figure, untangled(inset(figure, border), Fill::Positive));
    if (entry.has("holes")) figure = subtracted(figure, readList(entry["holes"]));
    return entry.has("places") ? copiedTo(figure, entry["places"].as<Points>()) : figure;
}

bool isFigureKey(std::string_view key) {
    return std::ranges::count(figureKinds, key, &FigureKind::key) || std::ranges::count(settingKeys, key);
}

}  // namespace hx
