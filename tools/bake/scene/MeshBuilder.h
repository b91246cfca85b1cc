#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "Placement.h"
#include "engine/scene/DrawnClues.h"
#include "engine/scene/Mesh.h"
#include "engine/shapes/Shapes.h"

namespace hx::bake {

/// Joins the shapes of an object into one mesh with a section for each finish and material. Equal meshes are one
/// mesh.
class MeshBuilder {
public:
    MeshBuilder(Library& library, const Data& sides) : library(library), sides(sides) {}

    /// Null for an object without shapes.
    std::shared_ptr<const Mesh> build(const Settings& object, Space space);
    /// What the last `build` drew that can be read: the text of every glyph, and each `clue:` of the object or of a
    /// shape, in the order of the shapes. A `clue:` on something that draws nothing fails.
    const std::vector<DrawnClues::Clue>& clues() const { return clues_; }

private:
    /// What a group hands down to its shapes.
    struct Group {
        Mat4 matrix{1};
        Space space;
        Data finish;
        /// The number of the object's material that the shapes take.
        uint32_t material = 0;
        int depth = 0;
    };
    struct Solid {
        const ShapeMesh* shape;
        Mat4 matrix;
        Finish finish;
        uint32_t material;
    };

    void addGroup(const Settings& settings, Group group);
    void addShape(const Instance& entry, const Group& outer);
    void addClues(const Settings& settings, const Data& solid, const Mat4& matrix, Space space);
    /// Finds where the clues in the range are seen on the solids from `firstSolid` on, which draw them.
    void placeSight(size_t firstClue, size_t endClue, size_t firstSolid);
    /// The `material` of a shape or group, checked against the object's materials, or else `inherited`.
    uint32_t materialIn(const Settings& settings, uint32_t inherited) const;
    const ShapeMesh& shapeOf(const Data& entry, Space space);
    Data expandFinish(const Data& written, int depth = 0);
    const Finish& finishOf(const Data& written);
    std::shared_ptr<const Mesh> join() const;

    Library& library;
    const Data& sides;
    std::vector<Solid> solids;  ///< of the object at hand
    uint32_t materials = 1;     ///< that the object at hand has
    std::vector<DrawnClues::Clue> clues_;
    std::unordered_map<std::string, ShapeMesh> shapes;
    std::unordered_map<std::string, Finish> finishes;
    std::vector<std::pair<std::vector<Solid>, std::shared_ptr<const Mesh>>> meshes;
};

}  // namespace hx::bake
