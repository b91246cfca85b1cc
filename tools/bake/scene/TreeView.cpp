/*
 * Prints the objects of a scene in their stored order, indented by two spaces for each level. A
 * line gives the name, then the position unless it is zero, and after a colon whatever else is
 * worth noting.
 */
#include "TreeView.h"

#include <fmt/format.h>

#include <vector>

namespace hx::bake {
namespace {

/// A number without trailing zeros, to three places.
std::string shortNumber(float value) {
    // The comparison also turns a negative zero into a plain one. 1.250 becomes "1.25", and 2.000
    // becomes "2." and then "2"; -0.0004 is cut down to "-0", which the last line catches.
    std::string text = fmt::format("{:.3f}", value == 0 ? 0.0f : value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string describe(const SceneFile::Object& object) {
    std::string line = object.name;
    std::vector<std::string> notes;
    if (!object.active) notes.emplace_back("inactive");
    if (object.mesh) notes.emplace_back("mesh");
    if (object.collider.kind != SceneFile::ColliderKind::None) notes.emplace_back("collider");
    for (const SceneFile::Attachment& component : object.components) notes.push_back(component.name);
    for (const auto& [name, settings] : object.scripts) {
        if (name == "LevelObjectId") {
            line += fmt::format(" #{}", settings["id"].as<int>());
        } else {
            notes.push_back(name);
        }
    }
    const Vec3 at = object.pose.position;
    if (at != Vec3(0)) line += fmt::format(" at [{}, {}, {}]", shortNumber(at.x), shortNumber(at.y), shortNumber(at.z));
    if (!notes.empty()) line += fmt::format(": {}", fmt::join(notes, ", "));
    return line;
}

}  // namespace

std::string describeTree(const SceneFile& scene) {
    std::vector<int> depths;
    std::string tree;
    for (const SceneFile::Object& object : scene.objects) {
        // The depth of the parent is looked up by index, so a parent must be stored before its
        // children.
        const int depth = object.parent == SceneFile::noParent ? 0 : depths[object.parent] + 1;
        depths.push_back(depth);
        tree += std::string(2 * depth, ' ') + describe(object) + '\n';
    }
    return tree;
}

}  // namespace hx::bake
