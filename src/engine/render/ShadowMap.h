#pragma once

#include "engine/render/Culling.h"
#include "engine/render/Gl.h"

namespace hx {

/// What one light sees, as depth. It is drawn again only when the light or something in its view has changed.
class ShadowMap {
public:
    /// Brings the map up to date, and returns its texture.
    GLuint update(const Mat4& viewProjection, int size);

private:
    struct Caster {
        Ref<const Mesh> mesh;
        Mat4 world;
        bool operator==(const Caster& other) const { return mesh.get() == other.mesh.get() && world == other.world; }
    };

    void resize(int size);
    void draw();

    gl::Texture depth_;
    gl::Framebuffer framebuffer_;
    gl::Program program_{"shadow"};
    gl::Stream stream_{sizeof(Vec4), {{4, GL_FLOAT, 0}}};

    // What the map shows.
    int size_ = 0;
    Mat4 viewProjection_;
    std::vector<Caster> casters_;

    std::vector<Caster> candidates_;
    TriangleCuller culler_;
    std::vector<Vec4> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace hx
