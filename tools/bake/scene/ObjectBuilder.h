#pragma once

#include <optional>

#include "Entries.h"
#include "MeshBuilder.h"
#include "SceneCompiler.h"
#include "engine/scene/SceneFile.h"
#include "framework/AnimationFile.h"

namespace hx::bake {

/// An object with all its keys worked out.
struct BuiltObject {
    SceneFile::Object object;
    bool bound = false;
    Data boundAfter{};  ///< names the object that it follows in the binding, if not the one before it in the file
    /// The bound objects that glow as deep as this one is in, which the binding makes its group.
    std::vector<std::string> lights;
    Data::Source lightsSource;
    StartState start;
    Space space;
    std::optional<Timeline> timeline;
    std::vector<DrawnClues::Clue> clues;
    Data::Source source;
    std::vector<BuiltObject> children;
};

/// Makes objects and their descendants from entries, and checks their components. A mistake in an object that a part
/// brings names the objects that led to it, up to the first that `sceneFile` writes.
class ObjectBuilder {
public:
    ObjectBuilder(Library& library, const Data& sides, std::string_view sceneFile)
        : library(library), sides(sides), sceneFile(sceneFile), meshes(library, sides) {}

    BuiltObject build(const Entry& entry, int depth = 0);

private:
    BuiltObject buildObject(const Entry& entry, int depth);
    void addComponents(BuiltObject& built, const Settings& settings);

    Library& library;
    const Data& sides;
    std::string_view sceneFile;
    MeshBuilder meshes;
};

}  // namespace hx::bake
