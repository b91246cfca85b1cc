#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/shapes/Shapes.h"

namespace hx {

/// Collects loose triangles and welds them into a mesh whose normals are smooth across gentle edges only.
class Surface {
public:
    struct Corner {
        glm::vec3 position{};
        glm::vec2 uv{};
    };
    struct Shading {
        int group = 0;      ///< faces of different groups always meet in a crease
        bool flat = false;  ///< keeps its own normal and lends it to the bevels around it
    };

    /// Corners run counter-clockwise as seen from outside. Triangles without area are dropped.
    void triangle(const std::array<Corner, 3>& corners, Shading shading);
    void quad(const std::array<Corner, 4>& corners, Shading shading);

    ShapeMesh weld(float creaseDegrees) const;

private:
    struct Face {
        std::array<Corner, 3> corners;
        glm::vec3 normal;
        Shading shading;
    };
    struct FaceCorner {
        const Face* face;
        float angle;
    };

    static glm::vec3 smoothNormal(const Face& face, const std::vector<FaceCorner>& meeting, float creaseCosine);

    std::vector<Face> faces;
};

}  // namespace hx
