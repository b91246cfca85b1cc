#include "MeshBuilder.h"

#include <fmt/format.h>

#include <algorithm>

#include "Expression.h"
#include "engine/core/Bytes.h"

namespace hx::bake {
namespace {

constexpr int deepestGroup = 32;

std::string fingerprint(const Data& value) {
    ByteWriter writer;
    value.write(writer);
    return std::string(asText(writer.bytes));
}

/// The keys that describe the solid itself. Of a part that is used as a shape, the keys of an object are passed over.
Data solidOf(const Settings& settings, const Node& entry) {
    Data solid = Data::map();
    solid.source = {entry.file, entry.line};
    for (const Setting& setting : settings.all()) {
        const std::string& key = setting.key();
        if (isPlacementKey(key) || key == "finish" || key == "shapes" || key == "clue") continue;
        if (!isShapeKey(key)) {
            if (!setting.fromPart) setting.node->fail(fmt::format("unknown key '{}' on a shape", key));
        } else if (const Data value = settings.value(key); !value.isNull()) {
            solid.set(key, value);
        }
    }
    return solid;
}

Data finishIn(const Settings& settings, const Data& inherited) {
    for (const Data& finish : {settings.value("finish"), settings.parameter("finish")}) {
        if (!finish.isNull()) return finish;
    }
    return inherited;
}

Mat4 shapeAxes(Space space) {
    return glm::mat3(space.fromShape({1, 0, 0}), space.fromShape({0, 1, 0}), space.fromShape({0, 0, 1}));
}

void append(Mesh& mesh, const ShapeMesh& shape, const Mat4& matrix) {
    // The cofactors carry normals even through a scale of nothing.
    const glm::mat3 axes(matrix);
    const bool mirrors = glm::determinant(axes) < 0;
    const glm::mat3 cofactors(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1]));
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const ShapeVertex& vertex : shape.vertices) {
        const Vec3 normal = cofactors * vertex.normal;
        const float size = std::max(length(normal), 1e-20f);
        mesh.vertices.push_back({matrix * Vec4(vertex.position, 1), normal / (mirrors ? -size : size), vertex.uv});
    }
    for (size_t k = 0; k + 2 < shape.indices.size(); k += 3) {
        for (size_t corner : {0, mirrors ? 2 : 1, mirrors ? 1 : 2}) {
            mesh.indices.push_back(first + shape.indices[k + corner]);
        }
    }
}

}  // namespace

std::shared_ptr<const Mesh> MeshBuilder::build(const Settings& object, Space space) {
    solids.clear();
    clues_.clear();
    addClues(object, Data(), Mat4(1));
    addGroup(object, {.space = space, .finish = finishIn(object, {})});
    if (solids.empty()) return nullptr;
    const auto same = [](const Solid& a, const Solid& b) {
        return a.shape == b.shape && a.matrix == b.matrix && a.finish == b.finish;
    };
    for (const auto& [known, mesh] : meshes) {
        if (std::ranges::equal(known, solids, same)) return mesh;
    }
    return meshes.emplace_back(solids, join()).second;
}

void MeshBuilder::addGroup(const Settings& settings, Group group) {
    for (const Setting& list : settings.additions("shapes")) {
        if (group.depth == deepestGroup) list.node->fail("the part holds itself");
        for (const Instance& entry : instancesOf(list)) addShape(entry, group);
    }
}

void MeshBuilder::addShape(const Instance& entry, const Group& outer) {
    const Settings settings({&entry, 1}, library);
    const Space space = spaceOf(settings, outer.space);
    const Pose pose = poseOf(settings, space, sides);
    const Vec3 scale = space.upright ? pose.scale : Vec3(pose.scale.x, pose.scale.z, pose.scale.y);
    const Group group{.matrix = outer.matrix * composeMatrix(pose.position, pose.rotation, scale),
                      .space = space,
                      .finish = finishIn(settings, outer.finish),
                      .depth = outer.depth + 1};

    const Data solid = solidOf(settings, *entry.node);
    addClues(settings, solid, group.matrix);
    if (!solid.entries().empty()) {
        if (group.finish.isNull()) entry.node->fail("expected a 'finish' on the shape or on its object");
        const ShapeMesh& shape = shapeOf(solid, space);
        if (!shape.indices.empty()) solids.push_back({&shape, group.matrix * shapeAxes(space), finishOf(group.finish)});
    } else if (!settings.last("shapes") && !settings.last("clue")) {
        entry.node->fail("expected a solid (box, lathe, ...), a part or group with 'shapes', or a 'clue'");
    }
    addGroup(settings, group);
}

void MeshBuilder::addClues(const Settings& settings, const Data& solid, const Mat4& matrix) {
    const Vec3 at(matrix * Vec4(0, 0, 0, 1));
    if (solid.has("glyph")) {
        const Data size = solid["size"];
        clues_.push_back(
            {"symbol", toText(solid["glyph"]), at, size.isNull() ? 0 : static_cast<float>(toNumber(size))});
    }
    const Data written = settings.value("clue");
    if (written.isNull()) return;
    if (!written.isMap()) written.fail("expected a map of clues, as {mark: 0.5}");
    for (const Data::Entry& clue : written.entries()) {
        // A row in the list, such as a wall between two cells, is one clue.
        const auto add = [&](const Data& value) {
            std::vector<std::string> words;
            for (const Data& item : value.isList() ? value.items() : std::vector{value}) {
                if (item.isMap() || item.isList() || item.isNull())
                    item.fail("expected a number, a text or rows of them");
                words.push_back(toText(item));
            }
            clues_.push_back({clue.key, fmt::format("{}", fmt::join(words, " ")), at});
        };
        if (!clue.value.isList()) add(clue.value);
        for (const Data& item : clue.value.isList() ? clue.value.items() : std::vector<Data>{}) add(item);
    }
}

const ShapeMesh& MeshBuilder::shapeOf(const Data& entry, Space space) {
    const std::string key = fingerprint(entry) + (space.upright ? 'u' : 'p');
    if (const auto known = shapes.find(key); known != shapes.end()) return known->second;
    try {
        return shapes.emplace(key, buildShape(entry, space.upright)).first->second;
    } catch (const ShapeError& error) {
        entry.fail(error.what());
    }
}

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
    for (const Solid& first : solids) {
        if (std::ranges::count(mesh->sections, first.finish, &Mesh::Section::finish) > 0) continue;
        const auto start = static_cast<uint32_t>(mesh->indices.size());
        for (const Solid& solid : solids) {
            if (solid.finish == first.finish) append(*mesh, *solid.shape, solid.matrix);
        }
        mesh->sections.push_back({start, static_cast<uint32_t>(mesh->indices.size()) - start, first.finish});
    }
    mesh->computeBounds();
    return mesh;
}

}  // namespace hx::bake
