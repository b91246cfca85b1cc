#include "engine/render/ShadowMap.h"

#include "engine/platform/Platform.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

constexpr float slopeBias = 1.5f;
constexpr float constantBias = 8;

bool castsShadow(const MeshRenderer& renderer) {
    const Material& material = renderer.material;
    return renderer.mesh && renderer.castsShadows && material.blend == Blend::Opaque && material.cutoff < 0.5f;
}

}  // namespace

GLuint ShadowMap::update(const Mat4& viewProjection, int size) {
    candidates_.clear();
    for (const MeshRenderer* renderer : MeshRenderer::all()) {
        const Mat4& world = renderer->object().worldMatrix();
        if (castsShadow(*renderer) && mayBeSeen(renderer->mesh->bounds, viewProjection * world)) {
            candidates_.push_back({renderer->mesh.get(), world});
        }
    }
    if (size != size_ || viewProjection != viewProjection_ || candidates_ != casters_) {
        if (size != size_) resize(size);
        viewProjection_ = viewProjection;
        casters_.swap(candidates_);
        draw();
    }
    return depth_;
}

void ShadowMap::resize(int size) {
    size_ = size;
    depth_ = gl::makeTexture(GL_DEPTH_COMPONENT32F, {size, size});
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    gl::bind(gl::Unit::picture, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
}

void ShadowMap::draw() {
    const auto drop = Platform::graphics.software ? TriangleCuller::Drop::Unsampled : TriangleCuller::Drop::Averted;
    vertices_.clear();
    indices_.clear();
    for (const Caster& caster : casters_) {
        // Begun anew for each, as none hides another here and so nothing of it need be kept.
        culler_.begin({viewProjection_, {size_, size_}, drop});
        const size_t number = culler_.add(*caster.mesh, caster.world);
        for (const Mesh::Section& section : caster.mesh->sections) {
            if (section.finish.color.a < 1) continue;
            culler_.emit(culler_.select(number, section, {}), vertices_, indices_,
                         [](const Vertex&, const Vec4& projected) { return projected; });
        }
    }

    gl::Viewport{framebuffer_, {0, 0}, {size_, size_}}.bind();
    gl::setDepth(gl::Depth::TestAndWrite);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The rim stays clear, and so everything beyond the map is lit.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, size_ - 2, size_ - 2);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(slopeBias, constantBias);
    program_.use();
    stream_.write(vertices_, indices_);
    gl::drawTriangles(0, indices_.size());
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace hx
