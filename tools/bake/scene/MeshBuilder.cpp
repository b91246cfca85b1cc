/*
 * Turns the `shapes` of an object into a list of solids and joins them into one mesh, while it
 * collects the clues that the drawing shows. `build` starts the recursion: `addGroup` walks a
 * `shapes` list, `addShape` resolves one entry and calls `addGroup` for what is nested in it.
 * Matrix, space, finish and material are handed down through `Group`; solids and clues gather in
 * members that `build` clears first. Shapes, finishes and finished meshes stay cached from one
 * object to the next.
 */
#include "MeshBuilder.h"

#include <fmt/format.h>

#include <algorithm>

#include "Expression.h"
#include "engine/core/Bytes.h"

namespace hx::bake {
namespace {

// Bounds two recursions: groups nested in `addGroup`, and the steps of a finish in `expandFinish`.
constexpr int deepestGroup = 32;
/// How far behind a drawing's frontmost point its face may lie.
constexpr float sightDepth = 0.002f;
constexpr std::string_view undrawnClue = "a clue must be drawn: put it on a shape that shows it";

// The written bytes of a value serve as its key in the caches of shapes and finishes.
std::string fingerprint(const Data& value) {
    ByteWriter writer;
    value.write(writer);
    return std::string(asText(writer.bytes));
}

/// The keys that describe the solid itself. Of a part that is used as a shape, the keys of an object are passed over.
Data solidOf(const Settings& settings, const Node& entry) {
    Data solid = Data::map();
    // Errors about the solid as a whole are then reported at the entry that wrote it.
    solid.source = {entry.file, entry.line};
    for (const Setting& setting : settings.all()) {
        const std::string& key = setting.key();
        if (isPlacementKey(key) || key == "finish" || key == "material" || key == "shapes" || key == "clue") continue;
        if (!isShapeKey(key)) {
            if (!setting.fromPart) setting.node->fail(fmt::format("unknown key '{}' on a shape", key));
        } else if (const Data value = settings.value(key); !value.isNull()) {
            solid.set(key, value);
        }
    }
    return solid;
}

Data finishIn(const Settings& settings, const Data& inherited) {
    // The first that is not null wins: the setting `finish`, then the parameter of that name, then
    // what the outer group hands down.
    for (const Data& finish : {settings.value("finish"), settings.parameter("finish")}) {
        if (!finish.isNull()) return finish;
    }
    return inherited;
}

/// How many materials the object has: a list of them, or one.
uint32_t materialsOf(const Settings& object) {
    const Data material = object.merged("material");
    // An empty list counts as one material, so `materials - 1` in the message of `materialIn`
    // cannot wrap round.
    return material.isList() ? static_cast<uint32_t>(std::max<size_t>(material.items().size(), 1)) : 1;
}

Mat4 shapeAxes(Space space) {
    return glm::mat3(space.fromShape({1, 0, 0}), space.fromShape({0, 1, 0}), space.fromShape({0, 0, 1}));
}

void append(Mesh& mesh, const ShapeMesh& shape, const Mat4& matrix) {
    // The cofactors carry normals even through a scale of nothing.
    const glm::mat3 axes(matrix);
    const bool mirrors = glm::determinant(axes) < 0;
    // For a mirroring matrix the cofactors point the normals inwards, hence the division by
    // `-size` below. With a scale of (-1, 1, 1), the normal (1, 0, 0) stays (1, 0, 0) under the
    // cofactors and becomes (-1, 0, 0) once divided by -1, as the mirrored side needs.
    const glm::mat3 cofactors(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1]));
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const ShapeVertex& vertex : shape.vertices) {
        const Vec3 normal = cofactors * vertex.normal;
        // A normal that collapses to nothing stays zero instead of turning into NaN.
        const float size = std::max(length(normal), 1e-20f);
        mesh.vertices.push_back({matrix * Vec4(vertex.position, 1), normal / (mirrors ? -size : size), vertex.uv});
    }
    for (size_t k = 0; k + 2 < shape.indices.size(); k += 3) {
        // Mirroring reverses the winding of a triangle, so its corners are taken as 0, 2, 1 to
        // keep the same side in front.
        for (size_t corner : {0, mirrors ? 2 : 1, mirrors ? 1 : 2}) {
            mesh.indices.push_back(first + shape.indices[k + corner]);
        }
    }
}

}  // namespace

std::shared_ptr<const Mesh> MeshBuilder::build(const Settings& object, Space space) {
    solids.clear();
    clues_.clear();
    // Has to be known before `addGroup`, since `materialIn` checks the numbers on the shapes
    // against it.
    materials = materialsOf(object);
    addClues(object, Data(), Mat4(1), space);
    const size_t ownClues = clues_.size();
    // The group starts from the identity matrix, so the mesh is in the object's own space and does
    // not hold the object's pose.
    addGroup(object, {.space = space, .finish = finishIn(object, {})});
    if (const Setting* clue = object.last("clue"); clue && solids.empty()) clue->node->fail(undrawnClue);
    // The object's own clues come first in the list and are placed on all of its solids; those of
    // the shapes were placed by `addShape`.
    placeSight(0, ownClues, 0);
    if (solids.empty()) return nullptr;
    const auto same = [](const Solid& a, const Solid& b) {
        // Shapes can be compared by address because `shapeOf` gives the same one for equal
        // settings. The order of the solids counts: the same two in reverse make another mesh.
        return a.shape == b.shape && a.matrix == b.matrix && a.finish == b.finish && a.material == b.material;
    };
    for (const auto& [known, mesh] : meshes) {
        if (std::ranges::equal(known, solids, same)) return mesh;
    }
    return meshes.emplace_back(solids, join()).second;
}

void MeshBuilder::addGroup(const Settings& settings, Group group) {
    for (const Setting& list : settings.additions("shapes")) {
        // The object is at depth 0 and each shape one deeper, so a `shapes` list at depth 32
        // fails. A part that lists itself would otherwise recurse without end.
        if (group.depth == deepestGroup) list.node->fail("the part holds itself");
        for (const Instance& entry : instancesOf(list)) addShape(entry, group);
    }
}

void MeshBuilder::addShape(const Instance& entry, const Group& outer) {
    const Settings settings({&entry, 1}, library);
    const Space space = spaceOf(settings, outer.space);
    const Pose pose = poseOf(settings, space, sides);
    // Outside an upright space, the second and third factors of the scale change places.
    const Vec3 scale = space.upright ? pose.scale : Vec3(pose.scale.x, pose.scale.z, pose.scale.y);
    // The outer matrix stands on the left, so a shape is posed within its group first and then
    // moved along with it.
    const Group group{.matrix = outer.matrix * composeMatrix(pose.position, pose.rotation, scale),
                      .space = space,
                      .finish = finishIn(settings, outer.finish),
                      .material = materialIn(settings, outer.material),
                      .depth = outer.depth + 1};

    const Data solid = solidOf(settings, *entry.node);
    // These counts mark off ranges: the clues from `cluesBefore` to `ownClues` are this entry's
    // own, and the solids from `drawnBefore` on are those that it and its nested shapes draw.
    const size_t cluesBefore = clues_.size();
    addClues(settings, solid, group.matrix, space);
    const size_t ownClues = clues_.size();
    const size_t drawnBefore = solids.size();
    if (!solid.entries().empty()) {
        // A finish is demanded only where there is a solid to wear it; a mere group may go
        // without.
        if (group.finish.isNull()) entry.node->fail("expected a 'finish' on the shape or on its object");
        const ShapeMesh& shape = shapeOf(solid, space);
        // A shape without triangles adds no solid, and so does not count as drawing a clue.
        if (!shape.indices.empty())
            solids.push_back({&shape, group.matrix * shapeAxes(space), finishOf(group.finish), group.material});
    } else if (!settings.last("shapes") && !settings.last("clue")) {
        entry.node->fail("expected a solid (box, lathe, ...), or a part or group with 'shapes'");
    }
    addGroup(settings, group);
    // What a player reads must be there to be seen: a clue that nothing draws could restate any answer.
    if (const Setting* clue = settings.last("clue"); clue && solids.size() == drawnBefore)
        clue->node->fail(undrawnClue);
    // Runs after the nested shapes, since a clue on a group is seen on what they draw. Their own
    // clues lie beyond `ownClues` and are already placed.
    placeSight(cluesBefore, ownClues, drawnBefore);
}

// Each clue is placed by a ray cast back at the drawing along the clue's facing, or failing that
// by a search through the vertices.
void MeshBuilder::placeSight(size_t firstClue, size_t endClue, size_t firstSolid) {
    std::vector<Vec3> points;
    for (size_t s = firstSolid; s < solids.size(); ++s) {
        for (const ShapeVertex& vertex : solids[s].shape->vertices)
            points.push_back(Vec3(solids[s].matrix * Vec4(vertex.position, 1)));
    }
    for (size_t k = firstClue; k < endClue; ++k) {
        DrawnClues::Clue& clue = clues_[k];
        clue.seenAt = clue.at;
        // Without a direction or a drawing to look at, the clue is seen at its own place.
        if (clue.facing == Vec3(0) || points.empty()) continue;
        // The drawing's face: its points that stand out the furthest. Where the drawing covers the clue's place, it is
        // seen there; otherwise, as round a ring, at the point of the face nearest it.
        const auto rise = [&](Vec3 point) { return dot(point - clue.at, clue.facing); };
        const float top = rise(*std::ranges::max_element(points, {}, rise));
        const float front = top - sightDepth;
        // Starts one unit in front of the furthest point, so a hit at distance d stands out by
        // `top + 1 - d`.
        const Ray down{clue.at + clue.facing * (top + 1), -clue.facing};
        std::optional<float> cover;
        for (size_t s = firstSolid; s < solids.size(); ++s) {
            const ShapeMesh& shape = *solids[s].shape;
            const auto corner = [&](size_t index) {
                return Vec3(solids[s].matrix * Vec4(shape.vertices[shape.indices[index]].position, 1));
            };
            for (size_t t = 0; t + 2 < shape.indices.size(); t += 3) {
                const auto hit = down.hitTriangle(corner(t), corner(t + 1), corner(t + 2));
                // The smallest distance is the surface that a viewer meets first.
                if (hit && (!cover || *hit < *cover)) cover = hit;
            }
        }
        // With `top` at 0.1, a hit at 1.001 stands out by 0.099 and passes the limit of 0.098. A
        // hit at 1.05 lies at 0.05, behind the face, so the search below decides.
        if (cover && top + 1 - *cover >= front) {
            clue.seenAt = down.at(*cover);
            continue;
        }
        float nearest = infinity;
        for (const Vec3& point : points) {
            // The part of the offset along `facing` is taken out, so that only the sideways
            // distance is compared.
            const Vec3 aside = point - clue.at - clue.facing * rise(point);
            if (rise(point) >= front && length(aside) < nearest) {
                nearest = length(aside);
                clue.seenAt = point;
            }
        }
    }
}

void MeshBuilder::addClues(const Settings& settings, const Data& solid, const Mat4& matrix, Space space) {
    const Vec3 at(matrix * Vec4(0, 0, 0, 1));
    // A shape is drawn to be seen from its "out" side; the cofactors carry that through any scale.
    const glm::mat3 axes(matrix);
    const Vec3 out = glm::mat3(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1])) *
                     space.fromShape({0, 0, 1});
    // The determinant undoes the flip that mirroring gives the cofactors. A scale that leaves no
    // direction gives zero, which `placeSight` takes as no facing.
    const Vec3 facing = length(out) > 0 ? normalize(out) * (glm::determinant(axes) < 0 ? -1.0f : 1.0f) : Vec3(0);
    // `build` passes an empty `solid` for the object itself, so only shapes bring glyphs.
    if (solid.has("glyph")) {
        const Data size = solid["size"];
        clues_.push_back(
            {"symbol", toText(solid["glyph"]), at, size.isNull() ? 0 : static_cast<float>(toNumber(size)), facing});
    }
    const Data written = settings.value("clue");
    if (written.isNull()) return;
    if (!written.isMap()) written.fail("expected a map of clues, as {mark: 0.5}");
    for (const Data::Entry& clue : written.entries()) {
        // A row in the list, such as a wall between two cells, is one clue.
        const auto add = [&](const Data& value) {
            std::vector<std::string> words;
            // One value or one row becomes one text: `{mark: [[a, b], c]}` gives the clues "a b"
            // and "c". Lists nested any deeper fail.
            for (const Data& item : value.isList() ? value.items() : std::vector{value}) {
                if (item.isMap() || item.isList() || item.isNull())
                    item.fail("expected a number, a text or rows of them");
                words.push_back(toText(item));
            }
            clues_.push_back({clue.key, fmt::format("{}", fmt::join(words, " ")), at, 0, facing});
        };
        if (!clue.value.isList()) add(clue.value);
        for (const Data& item : clue.value.isList() ? clue.value.items() : std::vector<Data>{}) add(item);
    }
}

uint32_t MeshBuilder::materialIn(const Settings& settings, uint32_t inherited) const {
    const Setting* setting = settings.last("material");
    if (!setting) return inherited;
    // A part used as a shape brings its object's material, a map, which is passed over.
    const Data value = settings.value("material");
    // A number that comes from a part is still used, and checked like any other.
    if (setting->fromPart && !value.isNumber()) return inherited;
    const std::string expected =
        fmt::format("expected the number of one of the object's materials, from 0 to {}", materials - 1);
    // The test for a number comes first, so that the conversion is not tried on a text. With 3
    // materials, 0 to 2 pass, while 3, -1 and 1.5 fail.
    if (!value.isNumber() || value.as<double>() != std::floor(value.as<double>())) value.fail(expected);
    const double number = value.as<double>();
    if (number < 0 || number >= materials) value.fail(expected);
    return static_cast<uint32_t>(number);
}

const ShapeMesh& MeshBuilder::shapeOf(const Data& entry, Space space) {
    // The same settings give another mesh in an upright space, so the letter keeps the two apart.
    // `Solid` points at the cached shape, which an unordered map does not move when it grows.
    const std::string key = fingerprint(entry) + (space.upright ? 'u' : 'p');
    if (const auto known = shapes.find(key); known != shapes.end()) return known->second;
    try {
        return shapes.emplace(key, buildShape(entry, space.upright)).first->second;
    } catch (const ShapeError& error) {
        // A `ShapeError` knows no file or line; this reports it at the entry.
        entry.fail(error.what());
    }
}

// A name is looked up and evaluated in the scope of its file; a map is laid over its expanded
// `base`. Both steps add to the depth, so a chain of named finishes uses two levels for each.
Data MeshBuilder::expandFinish(const Data& written, int depth) {
    if (depth == deepestGroup) written.fail("the finish is built on itself");
    if (!written.isMap()) {
        const Library::Definition finish = library.find(Library::Section::Finishes, written);
        return expandFinish(Written{finish.node, library.scopeOf(finish)}.evaluate(), depth + 1);
    }
    Data own = written;
    own.erase("base");
    return written["base"].isNull() ? own : overlay(expandFinish(written["base"], depth + 1), own);
}

const Finish& MeshBuilder::finishOf(const Data& written) {
    // The key is the finish as written, before its names are expanded, so a finish is expanded and
    // checked once for each way of writing it.
    const auto [entry, added] = finishes.try_emplace(fingerprint(written));
    if (added) {
        const Data settings = expandFinish(written);
        entry->second.read(settings);
        settings.rejectUnknownKeys();
        library.checkPictures(settings);
    }
    return entry->second;
}

std::shared_ptr<const Mesh> MeshBuilder::join() const {
    auto mesh = std::make_shared<Mesh>();
    const auto alike = [](const Solid& solid, const Mesh::Section& section) {
        return solid.finish == section.finish && solid.material == section.material;
    };
    // Sections come in the order in which their finish and material first appear. Solids with the
    // finishes A, B, A on one material give two sections: A with the first and third solid, then
    // B.
    for (const Solid& first : solids) {
        if (std::ranges::any_of(mesh->sections, [&](const Mesh::Section& section) { return alike(first, section); }))
            continue;
        const auto start = static_cast<uint32_t>(mesh->indices.size());
        const Mesh::Section section{start, 0, first.finish, first.material};
        for (const Solid& solid : solids) {
            if (alike(solid, section)) append(*mesh, *solid.shape, solid.matrix);
        }
        mesh->sections.push_back(section);
        // The count is known only once all solids of the section are appended; they lie in one
        // unbroken run of indices.
        mesh->sections.back().indexCount = static_cast<uint32_t>(mesh->indices.size()) - start;
    }
    mesh->computeBounds();
    return mesh;
}

}  // namespace hx::bake
