#include <GL/glu.h>

#include <deque>
#include <memory>

#include "engine/shapes/Outline.h"
#include "engine/shapes/Shapes.h"

namespace hx {
namespace {

/// Points nearer to each other than this are one point.
constexpr float grain = 2e-5f;

/// One run of the tessellator. Its output is a list of runs: boundary contours, or corners of triangles.
struct Tessellation {
    std::deque<glm::dvec3> points;  // a deque, as the tessellator holds on to their addresses
    Outline runs;
    bool failed = false;

    static void begin(GLenum, Tessellation* self) { self->runs.emplace_back(); }
    static void vertex(glm::dvec3* point, Tessellation* self) { self->runs.back().emplace_back(*point); }
    static void error(GLenum, Tessellation* self) { self->failed = true; }
    static void combine(GLdouble* place, void**, GLfloat*, void** made, Tessellation* self) {
        *made = &self->points.emplace_back(place[0], place[1], 0);
    }
    /// Listening for edge flags is how one asks for plain triangles in place of fans and strips.
    static void edgeFlag(GLboolean) {}
};

template <class Function>
void listen(GLUtesselator* tessellator, GLenum event, Function* function) {
    gluTessCallback(tessellator, event, reinterpret_cast<_GLUfuncptr>(function));
}

GLenum windingRule(Fill fill) {
    if (fill == Fill::Odd) return GLU_TESS_WINDING_ODD;
    return fill == Fill::NonZero ? GLU_TESS_WINDING_NONZERO : GLU_TESS_WINDING_POSITIVE;
}

Outline tessellate(const Outline& contours, Fill fill, bool boundaryOnly) {
    const std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)> owner(gluNewTess(), gluDeleteTess);
    GLUtesselator* tessellator = owner.get();
    listen(tessellator, GLU_TESS_BEGIN_DATA, Tessellation::begin);
    listen(tessellator, GLU_TESS_VERTEX_DATA, Tessellation::vertex);
    listen(tessellator, GLU_TESS_COMBINE_DATA, Tessellation::combine);
    listen(tessellator, GLU_TESS_ERROR_DATA, Tessellation::error);
    listen(tessellator, GLU_TESS_EDGE_FLAG, Tessellation::edgeFlag);
    gluTessProperty(tessellator, GLU_TESS_WINDING_RULE, windingRule(fill));
    gluTessProperty(tessellator, GLU_TESS_BOUNDARY_ONLY, boundaryOnly);
    gluTessNormal(tessellator, 0, 0, 1);

    Tessellation work;
    gluTessBeginPolygon(tessellator, &work);
    for (const Contour& contour : contours) {
        gluTessBeginContour(tessellator);
        for (const glm::vec2& point : contour) {
            glm::dvec3& kept = work.points.emplace_back(point, 0);
            gluTessVertex(tessellator, &kept.x, &kept);
        }
        gluTessEndContour(tessellator);
    }
    gluTessEndPolygon(tessellator);
    if (work.failed) throw ShapeError("expected an outline that can be filled");
    return work.runs;
}

bool liesOnLine(glm::vec2 before, glm::vec2 point, glm::vec2 after) {
    const glm::vec2 chord = after - before;
    const glm::vec2 arm = point - before;
    return std::abs(chord.x * arm.y - chord.y * arm.x) <= grain * glm::length(chord);
}

/// Drops doubled points and those in the middle of a straight edge: they cost triangles and upset bevels.
void simplify(Contour& contour) {
    for (size_t k = contour.size(); k-- > 0 && contour.size() >= 3;) {
        const size_t count = contour.size();
        if (liesOnLine(contour[(k + count - 1) % count], contour[k], contour[(k + 1) % count]))
            contour.erase(contour.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

}  // namespace

Outline untangled(const Outline& contours, Fill fill) {
    Outline figure = tessellate(contours, fill, true);
    for (Contour& contour : figure) simplify(contour);
    std::erase_if(figure, [](const Contour& contour) { return contour.size() < 3; });
    return figure;
}

std::vector<std::array<glm::vec2, 3>> triangulated(const Outline& figure) {
    std::vector<std::array<glm::vec2, 3>> triangles;
    for (const Contour& run : tessellate(figure, Fill::Positive, false))
        for (size_t k = 0; k + 2 < run.size(); k += 3) triangles.push_back({run[k], run[k + 1], run[k + 2]});
    return triangles;
}

}  // namespace hx
