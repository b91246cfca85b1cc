#include <gtest/gtest.h>

#include <fmt/core.h>

#include <malloc.h>
#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>

#include <functional>
#include <set>

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/SurfacePass.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/LightBeam.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/PostProcessVolume.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "pictures/Repack.h"
#include "playtest/Allocations.h"
#include "support/SceneSource.h"
#include "support/ScratchFolder.h"

namespace hx {
namespace {

/// A camera at z = -4 that looks at squares standing across the z axis.
class RendererTest : public testing::Test {
protected:
    RendererTest() {
        Engine::reset();
        Screen::width = Screen::height = 160;
        camera = place({0, 0, -4})->add<Camera>();
        RenderSettings::lighting.stageCenter = Vec3(0);
        RenderSettings::lighting.stageRadius = 2;
    }
    ~RendererTest() override {
        Engine::reset();
        Screen::width = 720;
        Screen::height = 1280;
        RenderSettings::lighting = {};
        RenderSettings::quality = {};
        RenderSettings::sceneRect = {0, 0, 1, 1};
        RenderSettings::programStore.clear();
    }

    static SceneObject* place(Vec3 position) {
        SceneObject* object = Scenes::create("Object");
        object->setPosition(position);
        return object;
    }

    static MeshRenderer* square(Vec3 position, float half, Color color = Color(1)) {
        auto mesh = std::make_shared<Mesh>();
        for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            mesh->vertices.push_back({Vec3(corner * half, 0), axis::back, corner});
        }
        mesh->indices = {0, 1, 2, 0, 2, 3};
        mesh->sections = {{0, 6, {.color = color, .gloss = 0}}};
        mesh->computeBounds();
        return place(position)->add<MeshRenderer>(mesh);
    }

    /// A square of `cells` by `cells` squares, each of its own corners.
    static SceneObject* grid(Vec3 position, float half, int cells, Color color = Color(1)) {
        auto mesh = std::make_shared<Mesh>();
        const float side = 2 * half / static_cast<float>(cells);
        for (int row = 0; row < cells; ++row) {
            for (int column = 0; column < cells; ++column) {
                const Vec2 low = Vec2(-half) + side * Vec2(column, row);
                const auto first = static_cast<uint32_t>(mesh->vertices.size());
                for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
                    mesh->vertices.push_back({Vec3(low + side * corner, 0), axis::back, corner});
                }
                mesh->indices.insert(mesh->indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
            }
        }
        mesh->sections = {{0, static_cast<uint32_t>(mesh->indices.size()), {.color = color, .gloss = 0}}};
        mesh->computeBounds();
        return &place(position)->add<MeshRenderer>(mesh)->object();
    }

    /// Draws, and looks where picking would find that point.
    glm::ivec3 colorAt(Vec3 point) {
        screenshot.draw();
        const Vec3 pixel = camera->worldToScreenPoint(point) / camera->renderScale;
        return screenshot.picture().pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    static constexpr int dark = 12, bright = 120;
    Screenshot screenshot;
    Camera* camera;
};

TEST_F(RendererTest, ObjectsShowWhereThePickerSeesThemAtEveryQualityAndScale) {
    square({1, 1, 0}, 0.3f, rgb(0xff0000));
    square({1, 1, 1}, 1, rgb(0x0000ff));
    square({-1, 1, 0}, 0.3f, rgb(0x00ff00))->object().setLocalScale({-1, 1, 1});
    square({-1, -1, 0}, 0.3f)->object().setRotation(euler(0, 180, 0));
    for (int quality = 0; quality < Quality::presetCount; ++quality) {
        SCOPED_TRACE(quality);
        RenderSettings::setQualityPreset(quality);
        camera->renderScale = quality == 1 ? 0.5f : 1;
        EXPECT_GT(colorAt({1, 1, 0}).r, bright);
        EXPECT_LT(colorAt({1, 1, 0}).b, dark) << "the nearer one hides the farther";
        EXPECT_GT(colorAt({-1, 1, 0}).g, bright) << "a mirrored one keeps its front";
        EXPECT_LT(colorAt({-1, -1, 0}).g, dark) << "backs are not drawn";
    }
}

TEST_F(RendererTest, OnlyWhatCannotBeSeenIsLeftOut) {
    if (!Platform::graphics.software) GTEST_SKIP() << "a real device is given every triangle";
    RenderSettings::setQualityPreset(0);
    // Two blue walls leave a slit, one pixel wide, through the middle of the pixel right of the centre.
    const float pixel = 1 / (camera->worldToScreenPoint({1, 0, 0}).x - camera->worldToScreenPoint(Vec3(0)).x);
    MeshRenderer* left = square({-1, 0, 0}, 1, rgb(0x0000ff));
    square({1 + pixel, 0, 0}, 1, rgb(0x0000ff));
    const int walls = screenshot.draw().triangles;

    square({-0.5f, 0, 1}, 0.2f, rgb(0xff0000));
    square({0, 0, -0.001f}, pixel / 4, rgb(0xff0000));
    EXPECT_EQ(screenshot.draw().triangles, walls) << "behind a wall, and between pixel centres";

    square({0, 0.5f, 1}, 0.2f, rgb(0xff0000));
    EXPECT_GT(colorAt({pixel / 2, 0.4f, 0}).r, bright) << "through the slit";
    square({-20.5f * pixel, -20.5f * pixel, -0.001f}, pixel / 4, rgb(0xff0000));
    EXPECT_GT(colorAt({-20.5f * pixel, -20.5f * pixel, 0}).r, bright) << "a speck on the wall, over a pixel's centre";

    left->material.cutoff = 0.95f;
    EXPECT_GT(colorAt({-0.5f, 0, 1}).r, bright) << "behind a dissolved wall";
    left->material = {.color = Color(1, 1, 1, 0.1f), .blend = Blend::Alpha};
    EXPECT_GT(colorAt({-0.5f, 0, 1}).r, bright) << "behind glass";
}

TEST_F(RendererTest, ASpotLightsAndItsShadowFollowsTheCaster) {
    RenderSettings::lighting.ambientIntensity = RenderSettings::lighting.reflectionIntensity = 0;
    square({0, 0, 0}, 2);
    SceneObject& caster = square({1, 0, -1}, 0.2f)->object();
    EXPECT_LT(colorAt({0, 0, 0}).r, dark);

    Light* spot = place({2, 0, -2})->add<Light>();
    spot->object().lookAt(Vec3(0));
    spot->type = Light::Type::Spot;
    spot->spotAngle = 60;
    spot->shadows = true;
    EXPECT_LT(colorAt({0, 0, 0}).r, dark) << "in the shadow";
    EXPECT_GT(colorAt({0, 0.7f, 0}).r, bright);
    EXPECT_LT(colorAt({1.5f, 1.9f, 0}).r, dark) << "outside the cone";

    caster.translate({0, 0.35f, 0});
    EXPECT_GT(colorAt({0, 0, 0}).r, bright);
    EXPECT_LT(colorAt({0, 0.7f, 0}).r, dark);

    // Casters that have rested are kept apart from those that move, and either may be the one that moves next.
    SceneObject& other = square({1, -0.7f, -1}, 0.2f)->object();
    for (int i = 0; i < 40; ++i) screenshot.draw();
    EXPECT_LT(colorAt({0, -1.05f, 0}).r, dark) << "under the other";
    for (int i = 0; i < 5; ++i) {
        caster.translate({0, -0.07f, 0});
        screenshot.draw();
    }
    EXPECT_LT(colorAt({0, 0, 0}).r, dark) << "back where it began";
    EXPECT_GT(colorAt({0, 0.7f, 0}).r, bright);
    EXPECT_LT(colorAt({0, -1.05f, 0}).r, dark) << "the one at rest";
    for (int i = 0; i < 40; ++i) screenshot.draw();
    other.setActive(false);
    EXPECT_GT(colorAt({0, -1.05f, 0}).r, bright) << "gone";
    EXPECT_LT(colorAt({0, 0, 0}).r, dark);
    spot->shadows = false;
    EXPECT_GT(colorAt({0, 0.7f, 0}).r, bright);
}

TEST_F(RendererTest, ADrawnFrameAllocatesNothing) {
    square({0, 0, 0}, 2);
    SceneObject& caster = square({1, 0, -1}, 0.2f)->object();
    square({0, 1, -0.5f}, 0.3f)->material = {.color = Color(1, 1, 1, 0.5f), .blend = Blend::Alpha};
    square({0, -1, -0.5f}, 0.3f)->material.emissionColor = Color(1);
    for (int i = 0; i < 3; ++i) {
        Light* lamp = place({2, static_cast<float>(i), -2})->add<Light>();
        lamp->object().lookAt(Vec3(0));
        lamp->type = Light::Type::Spot;
        lamp->shadows = i == 0;
    }
    place(Vec3(0))->add<PostProcessVolume>();
    ParticleSystem* particles = place({0, 0, -1})->add<ParticleSystem>();
    // A floor just above the lowest corner of a turned sprite cuts it off, and leaves the outline a corner more.
    particles->settings = {.size = Vec2(0.1f), .spin = Vec2(90), .alphaOverLife = {{{0, 1}}}, .floor = -0.045f};
    for (int quality = 0; quality < Quality::presetCount; ++quality) {
        SCOPED_TRACE(quality);
        RenderSettings::setQualityPreset(quality);
        particles->emit(1);
        for (int i = 0; i < 3; ++i) screenshot.draw();
        caster.translate({0, 0.01f, 0});
        camera->object().translate({0.01f, 0, 0});
        // The last burst fills the system.
        particles->emit(quality + 1 < Quality::presetCount ? 500 * (quality + 1) : ParticleSystem::mostParticles);
        const int64_t before = allocationCount();
        screenshot.draw();
        EXPECT_EQ(allocationCount(), before);
    }
}

TEST_F(RendererTest, SurfacesCulledBesideTheShadowMapsLookTheSameToTheByte) {
    if (!Platform::graphics.software) GTEST_SKIP() << "a real device culls all on the drawing thread";
    RenderSettings::lighting.ambientIntensity = 0;
    square({0, 0, 0}, 2, rgb(0x808080));
    SceneObject& caster = square({1, 0, -1}, 0.2f)->object();
    for (int i = 0; i < 30; ++i) square({-1.5f + 0.1f * static_cast<float>(i), -1.5f, -0.3f}, 0.04f);
    Light* spot = place({2, 0, -2})->add<Light>();
    spot->object().lookAt(Vec3(0));
    spot->type = Light::Type::Spot;
    spot->spotAngle = 60;
    spot->shadows = true;
    const auto pictured = [&](Vec3 position, const char* picture, float bump) {
        MeshRenderer* renderer = square(position, 0.4f);
        auto mesh = std::make_shared<Mesh>(*renderer->mesh);
        mesh->sections[0].finish.texture = picture;
        mesh->sections[0].finish.bump = bump;
        renderer->mesh = mesh;
        renderer->object().setActive(false);
        return &renderer->object();
    };
    const Vec3 casterAt = caster.position(), cameraAt = camera->object().position();
    const auto frames = [&](bool beside, SceneObject* first, SceneObject* later) {
        Renderer::cullsBesideShadows = beside;
        caster.setPosition(casterAt);
        camera->object().setPosition(cameraAt);
        std::vector<std::vector<Pixel>> pictures;
        for (int frame = 0; frame < 6; ++frame) {
            caster.translate({0, 0.05f, 0});
            if (frame == 2) camera->object().translate({0.05f, 0, 0});
            first->setActive(frame >= 1);
            later->setActive(frame >= 4);
            screenshot.draw();
            pictures.push_back(screenshot.picture().pixels());
        }
        Renderer::cullsBesideShadows = true;
        first->setActive(false);
        later->setActive(false);
        return pictures;
    };
    const std::pair<const char*, const char*> pictures[] = {{"ui/plate", "ui/seal"}, {"ui/round", "ui/poster"}};
    for (int quality : {1, 2}) {
        SCOPED_TRACE(quality);
        RenderSettings::setQualityPreset(quality);
        // Pictures that no frame has shown yet come into view, which only the drawing thread may bring up; the second
        // needs its relief too.
        SceneObject* first = pictured({-1, 1, -0.5f}, pictures[quality - 1].first, 0);
        SceneObject* later = pictured({-1, 0, -0.5f}, pictures[quality - 1].second, 1);
        const uint64_t jobs = SideThread::shared().jobsDone();
        const auto beside = frames(true, first, later);
        EXPECT_GE(SideThread::shared().jobsDone(), jobs + beside.size()) << "every frame redraws a map";
        const auto alone = frames(false, first, later);
        for (size_t frame = 0; frame < alone.size(); ++frame) {
            EXPECT_TRUE(beside[frame] == alone[frame]) << "frame " << frame;
        }
    }
}

TEST_F(RendererTest, FramesHandedOnSoThatTheDeviceWaitsLessLookTheSameToTheByte) {
    if (!Platform::graphics.software) GTEST_SKIP() << "a real device is handed all at once";
    // Squares of a few pixels each, enough of them to fill several runs of the surfaces and of the maps.
    grid({0, 0, 0}, 2, 50, rgb(0x808080));
    SceneObject& caster = *grid({0.6f, 0, -1}, 0.5f, 40, rgb(0xc04040));
    square({-1, -1, -1}, 0.3f);
    Light* spot = place({2, 0, -2})->add<Light>();
    spot->object().lookAt(Vec3(0));
    spot->type = Light::Type::Spot;
    spot->spotAngle = 60;
    spot->shadows = true;
    const Vec3 casterAt = caster.position();
    // The caster moves, settles among the still ones and sets off again; the camera, and with it the fill light, turns
    // for a while beside it and then rests.
    const auto frames = [&](bool overlaps, int& drawCalls) {
        gl::overlapsDevice = overlaps;
        caster.setPosition(casterAt);
        camera->object().setRotation(Quat());
        std::vector<std::vector<Pixel>> pictures;
        for (int frame = 0; frame < 34; ++frame) {
            if (frame < 6 || frame >= 30) caster.translate({0, 0.03f, 0});
            if ((frame >= 3 && frame < 5) || frame == 31) {
                camera->object().setRotation(camera->object().rotation() * euler(1, 2, 0));
            }
            drawCalls += screenshot.draw().drawCalls;
            pictures.push_back(screenshot.picture().pixels());
        }
        gl::overlapsDevice = true;
        return pictures;
    };
    for (int quality = 0; quality < Quality::presetCount; ++quality) {
        SCOPED_TRACE(quality);
        RenderSettings::setQualityPreset(quality);
        int before = 0, after = 0;
        const auto old = frames(false, before);
        const auto overlapping = frames(true, after);
        EXPECT_GT(after, before) << "in shorter runs";
        for (size_t frame = 0; frame < old.size(); ++frame) {
            EXPECT_TRUE(overlapping[frame] == old[frame]) << "frame " << frame;
        }
    }
}

TEST_F(RendererTest, AMapThatLeavesOutWhatItsCastersHideKeepsEveryTexelToTheStep) {
    if (!Platform::graphics.software) GTEST_SKIP() << "a real device is given all that faces the light";
    screenshot.draw();
    // A light straight down the z axis, whose map has 256 texels to a unit, and a spot from aside.
    constexpr int size = 1024;
    const Mat4 down =
        glm::ortho(-2.0f, 2.0f, -2.0f, 2.0f, 0.5f, 10.0f) * glm::lookAt(Vec3(0, 0, -5), Vec3(0), axis::up);
    const Mat4 aside =
        glm::perspective(radians(70.0f), 1.0f, 0.5f, 10.0f) * glm::lookAt(Vec3(1.5f, 1, -4), Vec3(0), axis::up);
    // A floor of triangles small enough to lie within the caster's, which are 128 texels across.
    grid({0, 0, 0}, 2, 60);
    SceneObject& caster = *grid({0.6f, 0, -1}, 1, 4);
    // A wall that the light down the axis meets nearly edge on, and so lifts by about 1.5 texels of its slope, and
    // within that, wholly behind it, a strip that faces the light and so is not lifted: it shows in front of the wall.
    SceneObject& wall = square({-0.8f, 0, -0.6f}, 0.5f)->object();
    wall.setRotation(euler(0, 80, 0));
    const auto depthAt = [&](float x) {
        const Vec3 a = wall.toWorld({-0.5f, 0, 0}), b = wall.toWorld({0.5f, 0, 0});
        return glm::mix(a.z, b.z, (x - a.x) / (b.x - a.x));
    };
    // Of the two columns of a cell of the cover, the one where the wall lies farther, whose depth the cell holds.
    const float texel = 4.0f / size, firstColumn = -2 + 300.5f * texel;
    const float column = depthAt(firstColumn) > depthAt(firstColumn + texel) ? firstColumn : firstColumn + texel;
    const float lift = 1.5f * std::abs(depthAt(column + texel) - depthAt(column));
    // Away from the wall's diagonal, where neither of its triangles covers a cell whole.
    const Vec3 low = wall.toWorld({-0.5f, -0.5f, 0}), high = wall.toWorld({0.5f, 0.5f, 0});
    const float diagonal = glm::mix(low.y, high.y, (column - low.x) / (high.x - low.x));
    const float stripAt = diagonal > 0 ? diagonal - 0.25f : diagonal + 0.25f;
    square({column, stripAt, depthAt(column) + lift / 2}, 1)->object().setLocalScale({texel / 4, 0.1f, 1});

    gl::Variants shader{"shadow", {}};
    TriangleCuller culler;
    ShadowMap::Scratch scratch;
    struct Maps {
        ShadowMap down, aside;
    };
    Maps dropping{{shader, culler, scratch}, {shader, culler, scratch}};
    Maps keeping{{shader, culler, scratch}, {shader, culler, scratch}};
    gl::Framebuffer read;
    const auto depths = [&](GLuint map, int side) {
        glBindFramebuffer(GL_FRAMEBUFFER, read);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map, 0);
        std::vector<uint16_t> texels(static_cast<size_t>(side) * side);
        glReadPixels(0, 0, side, side, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, texels.data());
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        return texels;
    };
    size_t kept = 0, dropped = 0;
    // As the renderer does: both maps culled, then each step for both. The caster moves, settles among the still
    // casters and sets off again; the light down the axis turns for a while beside it and then rests.
    const auto update = [&](Maps& maps, const Mat4& turned, size_t& triangles) {
        ShadowMap::dropsHidden = &maps == &dropping;
        scratch.clear();
        scratch.open();
        maps.down.cull(turned, size);
        maps.aside.cull(aside, size / 2);
        scratch.close();
        ShadowMap::dropsHidden = true;
        triangles += scratch.used.indices / 3;
        for (ShadowMap* map : {&maps.down, &maps.aside}) map->drawStill();
        for (ShadowMap* map : {&maps.down, &maps.aside}) map->copyStill();
        return std::pair(depths(maps.down.drawMoving(), size), depths(maps.aside.drawMoving(), size / 2));
    };
    Mat4 turned = down;
    for (int frame = 0; frame < 34; ++frame) {
        if (frame < 6) caster.translate({0, 0.03f, 0});
        if (frame >= 30) caster.translate({0, 0.1f, -0.05f});
        if ((frame >= 3 && frame < 5) || frame == 31) turned = turned * glm::rotate(Mat4(1), radians(1.0f), axis::up);
        const auto withAll = update(keeping, turned, kept);
        const auto without = update(dropping, turned, dropped);
        EXPECT_TRUE(without.first == withAll.first) << "the light down the axis, frame " << frame;
        EXPECT_TRUE(without.second == withAll.second) << "the spot aside, frame " << frame;
    }
    EXPECT_LT(dropped, kept * 9 / 10) << "the floor behind the caster";
}

TEST_F(RendererTest, AStreamsRoomIsResidentOnlyWhereItIsWritten) {
    if (!Platform::graphics.software) GTEST_SKIP() << "a real device keeps a stream's room where it likes";
    gl::Stream stream(16, {{4, GL_FLOAT, 0}});
    // 100 KB of vertices takes room for 128, which the device clears as it makes it.
    const std::vector<glm::vec4> vertices(6400, glm::vec4(1));
    const uint32_t indices[] = {0, 1, 2};
    stream.write(std::span<const glm::vec4>(vertices), indices);
    const gl::Stream::Room room = stream.open();
    ASSERT_EQ(room.vertexBytes, size_t{128} << 10);
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const auto residentPages = [&](size_t from, size_t to) {
        const auto first = reinterpret_cast<uintptr_t>(room.vertices + from) / page * page;
        const auto end = reinterpret_cast<uintptr_t>(room.vertices + to) / page * page;
        std::vector<unsigned char> pages((end - first) / page);
        mincore(reinterpret_cast<void*>(first), end - first, pages.data());
        return std::ranges::count_if(pages, [](unsigned char resident) { return (resident & 1) != 0; });
    };
    EXPECT_EQ(residentPages(page, (100 << 10) - page), (100 << 10) / page - 2) << "what was written";
    EXPECT_EQ(residentPages((100 << 10) + page, (128 << 10) - page), 0) << "the room beyond it";
    EXPECT_EQ(room.vertices[(128 << 10) - page - 1], std::byte{0});
    stream.close();
}

TEST_F(RendererTest, TrianglesWrittenStraightIntoTheStreamLookAsThoseCopiedToTheByte) {
    if (!Platform::graphics.software) GTEST_SKIP() << "a real device's stream is always copied";
    square({0, 0, 0}, 2, rgb(0x808080));
    std::vector<SceneObject*> crowd;
    for (int i = 0; i < 150; ++i) {
        const float x = static_cast<float>(i % 15) / 5 - 1.4f, y = static_cast<float>(i / 15) / 4 - 1.2f;
        crowd.push_back(
            &square({x, y, -0.2f - 0.002f * static_cast<float>(i)}, 0.08f, Color(x * x, 0.5f, y * y, 1))->object());
    }
    SceneObject& caster = square({1, 0, -1}, 0.2f)->object();
    Light* spot = place({2, 0, -2})->add<Light>();
    spot->object().lookAt(Vec3(0));
    spot->type = Light::Type::Spot;
    spot->shadows = true;
    // Frames that write more than the one before and less, and at Medium the spot's map, which the caster moves in.
    constexpr int shown[] = {20, 30, 150, 60, 150, 5, 150};
    const auto frames = [&](bool inPlace) {
        gl::writesInPlace = inPlace;
        std::vector<std::vector<Pixel>> pictures;
        for (int count : shown) {
            for (size_t i = 0; i < crowd.size(); ++i) crowd[i]->setActive(static_cast<int>(i) < count);
            caster.translate({0, 0.05f, 0});
            screenshot.draw();
            pictures.push_back(screenshot.picture().pixels());
        }
        gl::writesInPlace = true;
        caster.translate({0, -0.05f * std::size(shown), 0});
        return pictures;
    };
    for (int quality : {0, 1}) {
        SCOPED_TRACE(quality);
        RenderSettings::setQualityPreset(quality);
        const auto inPlace = frames(true), copied = frames(false);
        for (size_t frame = 0; frame < copied.size(); ++frame) {
            EXPECT_TRUE(inPlace[frame] == copied[frame]) << "frame " << frame;
        }
    }
}

TEST_F(RendererTest, TheFillLightLightsAFaceAlikeFromEverySide) {
    SceneObject& face = square({0, 0, 0}, 1, rgb(0xa0a0a0))->object();
    const int front = colorAt(Vec3(0)).r;
    EXPECT_NEAR(front, 0xa0, 30);
    for (float yaw : {90.0f, 180.0f, 290.0f}) {
        face.setRotation(euler(0, yaw, 0));
        camera->object().setLocalPose(face.forward() * -4.0f, face.rotation(), Vec3(1));
        EXPECT_NEAR(colorAt(Vec3(0)).r, front, 3) << yaw;
    }
}

TEST_F(RendererTest, ManyObjectsShareADrawAndKeepTheirOwnMaterial) {
    RenderSettings::setQualityPreset(0);
    for (int i = 0; i < 300; ++i) square({static_cast<float>(i) / 300, -1, 0}, 0.05f);
    Material& material = square({0, 1, 0}, 0.3f, rgb(0x000000))->material;
    EXPECT_LT(screenshot.draw().drawCalls, 5);

    material.emissionColor = rgb(0x00ff00);
    const int whole = colorAt({0, 1, 0}).g;
    EXPECT_GT(whole, bright);
    material.blend = Blend::Alpha;
    material.minOpacity = material.maxOpacity = 0.5f;
    EXPECT_NEAR(colorAt({0, 1, 0}).g, whole / 2, 3);

    material = {.emissionColor = rgb(0x00ff00), .cutoff = 0.5f};
    int holes = 0;
    for (int i = -10; i < 10; ++i) holes += colorAt({static_cast<float>(i) / 40, 1, 0}).g < dark;
    EXPECT_GT(holes, 0);
    EXPECT_LT(holes, 20);
}

TEST_F(RendererTest, EachSectionTakesItsOwnMaterialWhoseMetalAndGlossDrawAsAFinishsWouldAtEveryQuality) {
    // Two halves of one mesh, each a section of its own; the right one takes `material`.
    const auto halves = [&](const Finish& left, const Finish& right, uint32_t material) {
        auto mesh = std::make_shared<Mesh>();
        for (float x : {-1.0f, 0.0f}) {
            const auto first = static_cast<uint32_t>(mesh->vertices.size());
            for (Vec2 corner : {Vec2(0, -1), Vec2(0, 1), Vec2(1, 1), Vec2(1, -1)}) {
                mesh->vertices.push_back({Vec3(corner.x + x, corner.y, 0), axis::back, corner});
            }
            mesh->indices.insert(mesh->indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        mesh->sections = {{0, 6, left}, {6, 6, right, material}};
        mesh->computeBounds();
        return place(Vec3(0))->add<MeshRenderer>(mesh);
    };
    const Color grey = rgb(0x808080), blue = rgb(0x3070c0);
    MeshRenderer* layered = halves({.color = grey}, {.color = Color(1), .metal = 0.5f}, 1);
    MeshRenderer* written =
        halves({.color = grey, .metal = 1, .gloss = 0.9f}, {.color = blue, .metal = 0.2f, .gloss = 0.05f}, 0);
    Light* lamp = place({-1, 1, -2})->add<Light>();
    lamp->intensity = 2;
    const auto picture = [&](MeshRenderer* shown) {
        layered->object().setActive(shown == layered);
        written->object().setActive(shown == written);
        screenshot.draw();
        return screenshot.picture().pixels();
    };
    for (int quality = 0; quality < Quality::presetCount; ++quality) {
        SCOPED_TRACE(quality);
        RenderSettings::setQualityPreset(quality);
        layered->material = {};
        layered->moreMaterials = {{.color = blue}};
        const std::vector<Pixel> plain = picture(layered);
        layered->material.metal = 1;
        layered->material.gloss = 0.9f;
        layered->materialAt(1).metal = 0.2f;
        layered->materialAt(1).gloss = 0.05f;
        const std::vector<Pixel> finished = picture(layered);
        EXPECT_NE(finished, plain) << "metal and gloss show";
        EXPECT_EQ(finished, picture(written)) << "as the finishes' own";
        // A section that names a material which its object lacks takes the first.
        layered->material = {.color = rgb(0xc0a040)};
        layered->moreMaterials.clear();
        const std::vector<Pixel> lacking = picture(layered);
        layered->moreMaterials = {layered->material};
        EXPECT_EQ(lacking, picture(layered));
    }
}

TEST_F(RendererTest, MaterialsThatAScenesShapesTakeByNumberDrawAsTheFinishesTheyStandForAtEveryQuality) {
    SceneSource source;
    source.load(R"(
finishes:
  grey: {color: "808080"}
objects:
  - Lamp: {position: [-1, 1, -2], light: {intensity: 2}}
  - Layered:
      upright: true
      material: [{metal: 1, gloss: 0.9}, {}, {color: "3070c0", metal: 0.2, gloss: 0.05}]
      finish: grey
      shapes:
        - {box: [1, 2, 0.1], position: [-0.5, 0, 0]}
        - {box: [1, 2, 0.1], position: [0.5, 0, 0], finish: {color: "ffffff"}, material: 2}
  - Written:
      upright: true
      shapes:
        - {box: [1, 2, 0.1], position: [-0.5, 0, 0], finish: {base: grey, metal: 1, gloss: 0.9}}
        - {box: [1, 2, 0.1], position: [0.5, 0, 0], finish: {color: "3070c0", metal: 0.2, gloss: 0.05}}
)");
    SceneObject& layered = *Scenes::world().require("Layered");
    SceneObject& written = *Scenes::world().require("Written");
    const auto picture = [&](SceneObject& shown) {
        layered.setActive(&shown == &layered);
        written.setActive(&shown == &written);
        screenshot.draw();
        return screenshot.picture().pixels();
    };
    for (int quality = 0; quality < Quality::presetCount; ++quality) {
        SCOPED_TRACE(quality);
        RenderSettings::setQualityPreset(quality);
        EXPECT_EQ(picture(layered), picture(written));
        EXPECT_GT(colorAt({0.5f, 0, -0.05f}).b, colorAt({0.5f, 0, -0.05f}).r + dark) << "the right half is blue";
    }
}

TEST_F(RendererTest, EachMaterialDissolvesItsOwnSectionsAndTheFirstAllOfThemAtEveryQuality) {
    SceneSource source;
    source.load(R"(
objects:
  - Wall: {upright: true, position: [0, 0, 1], shapes: [{box: [5, 5, 0.1], finish: {color: "ff0000"}}]}
  - Halves:
      upright: true
      material: [{emission: [0, 1, 0]}, {emission: [0, 1, 0], cutoff: 0.5}]
      finish: {color: "000000"}
      shapes:
        - {box: [1, 2, 0.1], position: [-0.5, 0, 0]}
        - {box: [1, 2, 0.1], position: [0.5, 0, 0], material: 1}
)");
    auto& halves = *Scenes::world().require("Halves")->get<MeshRenderer>();
    // How many of a half's points show the wall behind it.
    const auto holes = [&](float side) {
        screenshot.draw();
        int count = 0;
        for (int i = 0; i < 8; ++i) {
            for (int j = -4; j <= 4; ++j) {
                const Vec3 pixel = camera->worldToScreenPoint({side * (0.1f + 0.1f * i), 0.2f * j, -0.05f});
                const glm::ivec3 color = screenshot.picture().pixel(static_cast<int>(pixel.x / camera->renderScale),
                                                                    static_cast<int>(pixel.y / camera->renderScale));
                count += color.r > color.g;
            }
        }
        return count;
    };
    constexpr int points = 72;
    for (int quality = 0; quality < Quality::presetCount; ++quality) {
        SCOPED_TRACE(quality);
        RenderSettings::setQualityPreset(quality);
        halves.material.cutoff = 0;
        halves.materialAt(1).cutoff = 0.5f;
        EXPECT_EQ(holes(-1), 0) << "the first material's half is whole";
        const int own = holes(1);
        EXPECT_GT(own, points / 8);
        EXPECT_LT(own, points * 7 / 8);
        halves.setCutoff(0.5f);
        EXPECT_NEAR(holes(1), own, 3) << "as far as its own";
        EXPECT_GT(holes(-1), points / 8) << "all of them";
        halves.setCutoff(0);
        halves.materialAt(1).cutoff = 1;
        EXPECT_EQ(holes(1), points) << "gone";
        EXPECT_EQ(holes(-1), 0);
    }
}

TEST_F(RendererTest, AddedLightThatIsDarkLeavesWhatLiesBehindAsItWas) {
    square({0, 0, 0.5f}, 2, rgb(0x406080));
    const glm::ivec3 behind = colorAt(Vec3(0));
    square({0, 0, 0}, 0.5f, rgb(0x000000))->material.blend = Blend::Additive;
    EXPECT_EQ(colorAt(Vec3(0)), behind);
}

TEST_F(RendererTest, ShadersUnusedSinceAMarkAreLetGoAndCompiledAgainWhenAskedFor) {
    square({0, 0, 0}, 1, rgb(0x0000ff));
    EXPECT_GT(colorAt(Vec3(0)).b, bright);
    const auto current = [] {
        GLint program = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        return static_cast<GLuint>(program);
    };
    gl::Variants shader("interface", {"MASK"});
    shader.use({0});
    const GLuint kept = current();
    shader.use({1});
    const GLuint dropped = current();

    const uint64_t mark = gl::Variants::markUses();
    shader.use({0});
    gl::Variants::forgetUnusedSince(mark);
    EXPECT_TRUE(glIsProgram(kept));
    EXPECT_FALSE(glIsProgram(dropped));
    shader.use({1});
    EXPECT_TRUE(glIsProgram(current()));
    // The scene's own shaders went too, and come back as it is drawn.
    EXPECT_GT(colorAt(Vec3(0)).b, bright);
}

// The driver holds what it needs to compile shaders, some 6 MB, from the first shader that it compiles on. A frame in
// which one was compiled lets it go, and the next shader brings it back.
TEST_F(RendererTest, AFrameThatCompiledAShaderLetsTheDriversCompilerGo) {
    if (!Platform::graphics.software) GTEST_SKIP() << "a real device keeps its compiler apart from the heap";
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own books, which the heap's figures do not show";
#endif
    constexpr double megabyte = 1 << 20;
    const auto heap = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / megabyte; };
    square({0, 0, 0}, 1, rgb(0x0000ff));
    screenshot.draw();
    gl::Variants shader("interface", {"MASK"});
    for (int mask : {1, 0}) {
        const double before = heap();
        shader.use({mask});
        const double compiled = heap();
        EXPECT_GT(colorAt(Vec3(0)).b, bright);
        EXPECT_GT(compiled - heap(), 4) << "the frame after compiling a shader lets the compiler go";
        EXPECT_LT(heap() - before, 2) << "what stays is the program";
    }
}

// A program kept from an earlier run goes back to the driver, which then compiles nothing; one that it does not take
// is compiled and kept again.
TEST_F(RendererTest, AKeptProgramIsHandedBackWithoutCompilingAndADamagedOneIsCompiledAgain) {
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    if (formats == 0) GTEST_SKIP() << "the driver gives no programs, as without its own cache";
    const ScratchFolder folder;
    RenderSettings::programStore = folder.path / "programs";
    const auto kept = [&] {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(RenderSettings::programStore)) {
            files.push_back(entry.path());
        }
        return files;
    };
    const auto compiles = [](std::string_view defines) {
        gl::releaseCompiler();
        const gl::Program program("interface", defines);
        return gl::releaseCompiler();
    };

    EXPECT_TRUE(compiles("#define MASK 1\n"));
    ASSERT_EQ(kept().size(), 1u);
    EXPECT_FALSE(compiles("#define MASK 1\n"));
    EXPECT_TRUE(compiles("#define MASK 0\n")) << "another variant is another program";
    EXPECT_EQ(kept().size(), 2u);

#ifdef __linux__
    // The software renderer refuses a program kept while the process could run on more processors or fewer, so such a
    // one is kept apart, and the first is taken again once they are back.
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(getpid(), sizeof all, &all), 0);
    if (Platform::graphics.software && CPU_COUNT(&all) > 1) {
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &all)) {
                CPU_SET(cpu, &one);
                break;
            }
        }
        ASSERT_EQ(sched_setaffinity(getpid(), sizeof one, &one), 0);
        const bool compiledOnOne = compiles("#define MASK 1\n");
        ASSERT_EQ(sched_setaffinity(getpid(), sizeof all, &all), 0);
        EXPECT_TRUE(compiledOnOne);
        EXPECT_EQ(kept().size(), 3u);
        EXPECT_FALSE(compiles("#define MASK 1\n"));
        std::filesystem::remove_all(RenderSettings::programStore);
        EXPECT_TRUE(compiles("#define MASK 1\n"));
        EXPECT_TRUE(compiles("#define MASK 0\n"));
    }
#endif

    for (const auto& file : kept()) {
        Bytes damaged = *readFile(file, Assets::LARGEST);
        damaged.resize(damaged.size() / 2);
        ASSERT_TRUE(writeFileSafely(file, damaged));
    }
    EXPECT_TRUE(compiles("#define MASK 1\n"));
    EXPECT_FALSE(compiles("#define MASK 1\n")) << "kept anew";
    for (const auto& file : kept()) {
        std::filesystem::remove(file);
        std::filesystem::create_symlink("/dev/zero", file);
    }
    EXPECT_TRUE(compiles("#define MASK 1\n")) << "an endless file is not read as a program";
    EXPECT_FALSE(compiles("#define MASK 1\n")) << "kept anew";

    // What the frames draw with such programs. A program that is compiled is kept again, and its file written anew.
    const auto written = [&] {
        std::set<std::pair<std::filesystem::path, std::filesystem::file_time_type>> times;
        for (const auto& file : kept()) times.emplace(file, std::filesystem::last_write_time(file));
        return times;
    };
    square({0, 0, 0}, 1, rgb(0x0000ff));
    screenshot.draw();
    const glm::ivec3 compiled = colorAt(Vec3(0));
    const auto before = written();
    gl::Variants::forgetUnusedSince(gl::Variants::markUses());
    screenshot.draw();
    EXPECT_EQ(written(), before) << "the frame's programs were handed back";
    EXPECT_EQ(colorAt(Vec3(0)), compiled);
    EXPECT_GT(compiled.b, bright);
}

// A grey picture is kept in one channel, with its alpha in a second where it has one, and what is drawn with it, on a
// surface, opaque or blended, or on a particle, looks as with the same texels kept in colour: to the byte, from levels
// small and large, at every quality.
TEST_F(RendererTest, AGreyPictureIsKeptInFewerChannelsAndDrawsAsInColour) {
    const ScratchFolder folder;
    Assets::overlay = folder.path;
    const auto bake = [&](const std::string& name, bool alpha) {
        Texture texture(64, 64);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const int grey = 100 + x + y, opacity = alpha ? 50 + (x * 29 + y * 17) % 206 : 255;
                texture.setPixel(x, y, Pixel(glm::u8vec3(grey), opacity));
            }
        }
        for (const std::string& kept : {name, name + "InColour"}) {
            const std::filesystem::path file = folder.path / "art/grey" / (kept + ".png");
            texture.writePng(file);
            if (kept == name) pictures::repack(file, false);
        }
        EXPECT_EQ(Texture::load("grey/" + name)->channels(), alpha ? 2 : 1);
        EXPECT_EQ(Texture::load("grey/" + name + "InColour")->channels(), 4);
    };
    bake("opaque", false);
    bake("veil", true);

    const auto squareOf = [](float half, const std::string& picture) {
        auto mesh = std::make_shared<Mesh>();
        for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            mesh->vertices.push_back({Vec3(corner * half, 0), axis::back, corner});
        }
        mesh->indices = {0, 1, 2, 0, 2, 3};
        mesh->sections = {{0, 6, {.gloss = 0, .texture = picture}}};
        mesh->computeBounds();
        return mesh;
    };
    struct Square {
        Vec3 position;
        float half;
        std::string picture;
        Blend blend;
        MeshRenderer* renderer = nullptr;
    };
    // Magnified across the back, and smaller in front, down to a few pixels. On an opaque surface a clear texel shows
    // the finish's colour.
    std::vector<Square> squares{
        {{0, 0, 1}, 3, "opaque", Blend::Opaque},           {{-0.8f, 0.5f, 0}, 0.3f, "opaque", Blend::Opaque},
        {{0.8f, 0.5f, 0}, 0.05f, "opaque", Blend::Opaque}, {{-0.8f, -0.5f, 0}, 0.4f, "veil", Blend::Opaque},
        {{0, -0.5f, -1}, 0.3f, "veil", Blend::Alpha},      {{0.6f, -0.5f, -1}, 0.08f, "veil", Blend::Alpha}};
    for (Square& drawn : squares) {
        drawn.renderer = place(drawn.position)->add<MeshRenderer>();
        drawn.renderer->material.blend = drawn.blend;
    }
    ParticleSystem* particles = place({0.5f, 0.9f, -1})->add<ParticleSystem>();
    particles->settings = {.size = Vec2(0.4f), .alphaOverLife = {{{0, 1}}}};
    particles->emit(1);
    const auto drawWith = [&](const std::string& kept) {
        for (Square& drawn : squares) drawn.renderer->mesh = squareOf(drawn.half, "grey/" + drawn.picture + kept);
        particles->settings.picture = "grey/veil" + kept;
        screenshot.draw();
        return screenshot.picture().pixels();
    };
    for (int quality = 0; quality < Quality::presetCount; ++quality) {
        RenderSettings::setQualityPreset(quality);
        const std::vector<Pixel> grey = drawWith(""), inColour = drawWith("InColour");
        std::set<uint32_t> shades;
        for (Pixel pixel : grey) shades.insert(pixel.r << 16 | pixel.g << 8 | pixel.b);
        EXPECT_GT(shades.size(), 500u) << "at quality " << quality;
        EXPECT_EQ(std::ranges::mismatch(grey, inColour).in1 - grey.begin(), std::ssize(grey))
            << "at quality " << quality;
    }

    // What the device keeps of the first texel: the grey alone in red, premultiplied, and the alpha in green.
    TextureCache cache;
    const gl::Framebuffer reading;
    glBindFramebuffer(GL_FRAMEBUFFER, reading);
    const auto firstTexel = [&](const std::string& name) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, cache.picture(name), 0);
        Pixel texel;
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &texel);
        return texel;
    };
    constexpr int seen = 100 * 50 / 255;
    EXPECT_EQ(firstTexel("grey/opaque"), Pixel(100, 0, 0, 255));
    EXPECT_EQ(firstTexel("grey/veil"), Pixel(seen, 50, 0, 255));
    EXPECT_EQ(firstTexel("grey/veilInColour"), Pixel(seen, seen, seen, 50));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Assets::overlay.clear();
}

TEST_F(RendererTest, PostProcessingBloomsWhatGlowsAndBendsThePicture) {
    square({1.5f, 0, 0}, 0.2f)->material.emissionColor = Color(1);
    // As bright, but lit and not glowing: the gathering leaves it out.
    square({-1.5f, 0, 0}, 0.2f, Color(1));
    const Vec3 beside{1.5f, 0.28f, 0}, besideLit{-1.5f, 0.28f, 0};
    EXPECT_LT(colorAt(beside).r, dark);
    PostProcessVolume* volume = place(Vec3(0))->add<PostProcessVolume>();
    const float bloom = std::exchange(volume->profile.bloom, 0.0f);
    const int litAlone = colorAt(besideLit).r;
    volume->profile.bloom = bloom;
    EXPECT_GT(colorAt(beside).r, 2 * dark);
    EXPECT_EQ(colorAt(besideLit).r, litAlone);

    volume->profile.bloom = 0;
    volume->profile.lensDistortion.emplace().intensity = 100;
    EXPECT_LT(colorAt({1.5f, 0, 0}).r, dark);
    volume->lensDistortion()->intensity = 0;
    RenderSettings::sceneRect = {0.65f, 0, 0.35f, 1};
    EXPECT_GT(colorAt({0, 0, 0}).r, bright);
}

TEST_F(RendererTest, EdgesAreSmoothedAlikeWhetherThePixelsLieOnTheScenesTexelsOrAreReadThroughALens) {
    RenderSettings::setQualityPreset(1);
    PostProcessVolume* volume = place(Vec3(0))->add<PostProcessVolume>();
    volume->profile.bloom = 0;
    square({0, 0, 0.5f}, 2, rgb(0x203050));
    square({0, 0, 0}, 0.8f, rgb(0xe0c090))->object().setRotation(euler(0, 0, 20));
    const auto largestStep = [](const Texture& a, const Texture& b) {
        int largest = 0, changed = 0;
        for (size_t i = 0; i < a.pixels().size(); ++i) {
            const glm::ivec4 step = glm::abs(glm::ivec4(a.pixels()[i]) - glm::ivec4(b.pixels()[i]));
            largest = std::max({largest, step.r, step.g, step.b});
            changed += step != glm::ivec4(0);
        }
        return std::pair(largest, changed);
    };
    screenshot.draw();
    const Texture onTexels = screenshot.picture();
    // A lens of no strength reads the scene where the pixels lie, through the filter, as a bent picture is read.
    volume->profile.lensDistortion = LensDistortion{.intensity = 100, .intensityX = 0, .intensityY = 0};
    screenshot.draw();
    const auto [throughLens, differing] = largestStep(onTexels, screenshot.picture());
    EXPECT_LE(throughLens, 2) << differing << " pixels differ";
    volume->profile.lensDistortion.reset();
    RenderSettings::quality.antiAliasing = 1;
    screenshot.draw();
    EXPECT_GT(largestStep(onTexels, screenshot.picture()).second, 100) << "the slanted edges were smoothed";
}

TEST_F(RendererTest, WhereNothingGlowsThePictureIsTheSameWhetherOrNotItGlowedBefore) {
    RenderSettings::setQualityPreset(1);
    place(Vec3(0))->add<PostProcessVolume>();
    square({0, 0, 0.5f}, 2, rgb(0x406080));
    Material& lamp = square({0.5f, 0, 0}, 0.3f, rgb(0x303030))->material;
    lamp.emissionColor = Color(1);
    const int glowing = screenshot.draw().drawCalls;
    lamp.emissionColor = Color(0);
    const int dark = screenshot.draw().drawCalls;
    EXPECT_LT(dark, glowing) << "nothing glows, and nothing is blurred";
    const Texture afterGlowing = screenshot.picture();
    // As if nothing had ever glowed.
    gl::Variants::forgetUnusedSince(gl::Variants::markUses());
    EXPECT_EQ(screenshot.draw().drawCalls, dark);
    EXPECT_TRUE(screenshot.picture().pixels() == afterGlowing.pixels());
}

TEST_F(RendererTest, BeamsAndParticlesGlowButNotThroughSolids) {
    LightBeam* beam = place({-1, 2, 0})->add<LightBeam>();
    beam->object().setRotation(euler(90, 0, 0));
    beam->opacity = 1;
    ParticleSystem* particles = place({1.5f, 0, 0})->add<ParticleSystem>();
    particles->settings = {.size = Vec2(1), .alphaOverLife = {{{0, 1}}}};
    particles->emit(1);
    for (Vec3 point : {Vec3(-1, 0.5f, 0), Vec3(1.5f, 0, 0)}) {
        EXPECT_GT(colorAt(point).r, bright);
        square(lerp(point, camera->object().position(), 0.3f), 0.1f, rgb(0x000000));
        EXPECT_LT(colorAt(point).r, dark);
    }
}

TEST_F(RendererTest, AParticleAddsNothingBelowItsFloorAndShowsWholeAboveIt) {
    square({0, 0, 0.5f}, 2, rgb(0x406080));
    const glm::ivec3 above = colorAt({0, 0.3f, 0}), below = colorAt({0, -0.3f, 0});
    ParticleSystem* particles = place({0, 0, 0})->add<ParticleSystem>();
    particles->settings = {.size = Vec2(2), .alphaOverLife = {{{0, 1}}}, .floor = 0};
    particles->emit(1);
    EXPECT_GT(colorAt({0, 0.3f, 0}).r, above.r + 40);
    EXPECT_EQ(colorAt({0, -0.3f, 0}), below);
}

TEST_F(RendererTest, TheInterfaceShowsATextureAsItIsRewritten) {
    square({0, 0, 0}, 2, rgb(0x0000ff));
    SceneObject* canvas = place(Vec3(0));
    canvas->add<ui::Canvas>();
    SceneObject* panel = canvas->createChild("Panel");
    panel->add<ui::Rect>();
    auto texture = std::make_shared<Texture>(1, 1, Pixel(200, 100, 0, 255));
    panel->add<ui::Image>()->setTexture(texture);
    EXPECT_EQ(colorAt(Vec3(0)), glm::ivec3(200, 100, 0));
    texture->setPixel(0, 0, {200, 100, 0, 0});
    EXPECT_LT(colorAt(Vec3(0)).r, dark);
    EXPECT_GT(colorAt(Vec3(0)).b, bright);
}

TEST_F(RendererTest, APlainQuadOfTheInterfaceShowsItsColourToTheStep) {
    square({0, 0, 0}, 2, rgb(0x0000ff));
    SceneObject* panel = place(Vec3(0))->add<ui::Canvas>()->object().createChild("Panel");
    panel->add<ui::Rect>();
    panel->add<ui::Image>()->color = rgb(0xc86401);
    EXPECT_EQ(colorAt(Vec3(0)), glm::ivec3(200, 100, 1));
}

TEST_F(RendererTest, AFrameInWhichOnlyBeamsParticlesAndTheInterfaceChangeDrawsOnlyThemAndLooksAsAWholeOne) {
    square({0, 0, 0}, 2, rgb(0x2040a0));
    square({0.5f, 0.5f, -0.5f}, 0.3f)->material.emissionColor = Color(1);
    // Over the beam, so that an overlay must draw it again after the beam.
    MeshRenderer* glass = square({-0.6f, 0.2f, -1}, 0.4f, Color(0.2f, 0.8f, 0.3f, 0.5f));
    glass->material.blend = Blend::Alpha;
    SceneObject* beamObject = place({-1.2f, 1.6f, -1.5f});
    beamObject->lookAt({0.3f, -1, 0});
    LightBeam* beam = beamObject->add<LightBeam>();
    for (int i = 0; i < 100; ++i) square({-1.5f + 0.03f * static_cast<float>(i), -1.5f, -0.2f}, 0.05f);
    Light* lamp = place({2, 2, -2})->add<Light>();
    lamp->object().lookAt(Vec3(0));
    lamp->type = Light::Type::Spot;
    lamp->shadows = true;
    PostProcessProfile& profile = place(Vec3(0))->add<PostProcessVolume>()->profile;
    ParticleSystem* particles = place({0, 0, -1})->add<ParticleSystem>();
    particles->settings = {.size = Vec2(1), .alphaOverLife = {{{0, 0.5f}}}, .additive = false};
    particles->emit(3);
    // Partly behind the glowing square, which an overlay must find in the kept depth.
    ParticleSystem* behind = place({0.5f, 0.5f, -0.3f})->add<ParticleSystem>();
    behind->settings = particles->settings;
    behind->emit(3);
    SceneObject* panel = place(Vec3(0))->add<ui::Canvas>()->object().createChild("Panel");
    panel->add<ui::Rect>()->setOffsets({0, 0}, {80, 40});
    auto* image = panel->add<ui::Image>();
    float step = 0;
    for (int quality = 0; quality < Quality::presetCount; ++quality) {
        SCOPED_TRACE(quality);
        RenderSettings::setQualityPreset(quality);
        // Without bloom at Low, as in a level, where the scene is drawn straight to the screen unless it is kept.
        profile.bloom = quality > 0 ? 1.0f : 0.0f;
        const std::optional<FrameCost> whole = screenshot.drawIfChanged();
        ASSERT_TRUE(whole);
        EXPECT_FALSE(screenshot.drawIfChanged()) << "nothing changed";
        // Nothing is kept while every frame changes throughout.
        for (int frame = 0; frame < 2; ++frame) {
            camera->object().translate({0, 0.001f, 0});
            ASSERT_TRUE(screenshot.drawIfChanged());
        }

        const std::pair<const char*, std::function<void()>> changes[] = {
            {"the particles move",
             [&] {
                 particles->object().translate({0.3f, 0.1f, 0});
             }},
            {"the interface changes", [&] { image->color = Color(1, 0, 0, 0.3f + 0.01f * ++step); }},
            {"a beam brightens", [&] { beam->opacity = 0.2f + 0.01f * ++step; }},
        };
        bool afterWholeFrames = true;
        for (const auto& [what, change] : changes) {
            SCOPED_TRACE(what);
            // The first is drawn whole: after frames that changed throughout, or after the whole picture that the last
            // was compared with.
            change();
            const std::optional<FrameCost> first = screenshot.drawIfChanged();
            change();
            const std::optional<FrameCost> overlay = screenshot.drawIfChanged();
            ASSERT_TRUE(first && overlay);
            const Texture drawn = screenshot.picture();
            const FrameCost again = screenshot.draw();
            EXPECT_EQ(drawn.pixels(), screenshot.picture().pixels());
            if (std::exchange(afterWholeFrames, false)) {
                EXPECT_GE(first->triangles, again.triangles);
            }
            // High takes several samples to a pixel, which cannot be kept.
            if (quality < 2) {
                EXPECT_LT(overlay->triangles + 100, again.triangles);
            }
        }
    }
}

// At Low the scene is drawn straight to the screen, and through a target of its own only when it is kept.
TEST_F(RendererTest, AtLowWhatKeepingAFrameTakesIsMadeWithTheFirstFrameOfAScene) {
    RenderSettings::setQualityPreset(0);
    square({0, 0, 0}, 2, rgb(0x2040a0));
    ParticleSystem* particles = place({0, 0, -1})->add<ParticleSystem>();
    particles->settings = {.size = Vec2(1), .alphaOverLife = {{{0, 0.5f}}}, .additive = false};
    particles->emit(3);
    // A scene of interface alone arrives beside these, and is put out of the way.
    Scenes::load("Loading", LoadMode::Additive);
    Engine::step();
    Scenes::find("Loading")->setActive(false);
    ASSERT_TRUE(screenshot.drawIfChanged());
    for (int frame = 0; frame < 2; ++frame) {
        camera->object().translate({0, 0.001f, 0});
        ASSERT_TRUE(screenshot.drawIfChanged());
    }
    particles->object().translate({0.3f, 0.1f, 0});
    const int64_t before = allocationCount();
    const std::optional<FrameCost> kept = screenshot.drawIfChanged();
    EXPECT_EQ(allocationCount(), before) << "the first frame that is kept";
    particles->object().translate({0.3f, 0.1f, 0});
    const std::optional<FrameCost> overlay = screenshot.drawIfChanged();
    ASSERT_TRUE(kept && overlay);
    EXPECT_LT(overlay->triangles, kept->triangles);
}

TEST_F(RendererTest, APictureThatTheInterfaceShowsForTheFirstTimeComesUpWithoutTheHeap) {
    SceneObject* panel = place(Vec3(0))->add<ui::Canvas>()->object().createChild("Panel");
    panel->add<ui::Rect>();
    auto* image = panel->add<ui::Image>();
    // The first brings up what is kept for all that follow.
    image->setTexture(Texture::load("ui/round"));
    screenshot.draw();
    for (std::string_view picture : {"ui/plate", "ui/seal", "ui/poster"}) {
        SCOPED_TRACE(picture);
        image->setTexture(Texture::load(picture));
        const int64_t before = allocationCount();
        screenshot.draw();
        EXPECT_EQ(allocationCount(), before);
    }
}

TEST_F(RendererTest, AnInterfacePictureDrawnOnlyWhereItShowsLooksAsWhenItIsDrawnWhole) {
    Screen::width = 720;
    Screen::height = 1280;
    square({0, 0, 0}, 2, rgb(0x2040a0));
    SceneObject* sign = place(Vec3(0))->add<ui::Canvas>()->object().createChild("Sign");
    auto* rect = sign->add<ui::Rect>();
    auto* image = sign->add<ui::Image>();
    struct Case {
        const char* picture;
        /// In units of the canvas, of which the screen holds 720 across.
        Vec2 size;
        Vec2 at;
        /// Whether it is drawn in rectangles: small, it would save less than the draws cost.
        bool trimmed;
    };
    const Case cases[]{
        {"menu/bulbs0", {720, 420}, {0, 0}, true},
        {"title", {720, 420}, {0, 300}, true},
        // Its edges run through the middle of pixels, which its triangles take and a scissor there would not.
        {"title", {451, 263}, {0, 0}, true},
        {"title", {180, 105}, {-200, -500}, false},
        {"menu/bulbs1", {1100, 640}, {60, -20}, true},
        {"menu/bulbs1", {400, 233}, {0, 0}, true},
        {"ui/seal", {700, 700}, {-100, 0}, true},
    };
    for (const auto& [picture, size, at, trimmed] : cases) {
        SCOPED_TRACE(fmt::format("{} {}x{}", picture, size.x, size.y));
        rect->anchorMin = rect->anchorMax = Vec2(0.5f);
        rect->setSize(size);
        rect->anchoredPosition = at;
        // The cells of a picture are found as it is decoded for its first frame, which is drawn whole.
        image->setPicture(picture);
        const auto rectangles = [&] {
            ui::DrawList list;
            ui::buildDrawList(list);
            return std::ranges::count_if(
                list.batches, [&](const ui::DrawBatch& batch) { return batch.texture == image->texture().get(); });
        };
        EXPECT_EQ(rectangles(), 1);
        screenshot.draw();
        const Texture drawn = screenshot.picture();
        EXPECT_EQ(rectangles() > 1, trimmed) << rectangles();
        const int64_t before = allocationCount();
        screenshot.draw();
        EXPECT_EQ(allocationCount(), before);
        EXPECT_TRUE(drawn.pixels() == screenshot.picture().pixels());
        // Let go, so that it is decoded again for the next.
        image->setPicture("");
    }
}

TEST_F(RendererTest, WhereAnOpaquePictureOfTheInterfaceCoversTheSceneItIsLeftUndrawnAndTheScreenIsTheSame) {
    Screen::width = 360;
    Screen::height = 640;
    RenderSettings::setQualityPreset(0);
    square({0, 0, 0}, 2, rgb(0x2040a0));
    square({0.2f, 0.1f, -0.5f}, 0.6f, rgb(0xc08020));
    ParticleSystem* particles = place({0, 0, -1})->add<ParticleSystem>();
    particles->settings = {.size = Vec2(1), .alphaOverLife = {{{0, 0.5f}}}, .additive = false};
    particles->emit(3);
    SceneObject* panel = place(Vec3(0))->add<ui::Canvas>()->object().createChild("Panel");
    auto* rect = panel->add<ui::Rect>();
    rect->anchorMin = rect->anchorMax = Vec2(0.5f);
    rect->setSize({420, 300});
    auto* image = panel->add<ui::Image>();
    image->setPicture("title");
    const auto hidden = [] {
        ui::DrawList list;
        ui::buildDrawList(list);
        return list.hidden;
    };
    // The cells of a picture are found as it is decoded for its first frame, and the first frame that leaves a part
    // of the scene undrawn takes nothing from the heap.
    image->setEnabled(false);
    screenshot.draw();
    image->setEnabled(true);
    screenshot.draw();
    const int64_t before = allocationCount();
    screenshot.draw();
    EXPECT_EQ(allocationCount(), before);
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"opaque", [] {}},
        {"nearly opaque", [&] { image->color.a = 0.99f; }},
        {"turned", [&] { panel->setRotation(glm::angleAxis(glm::radians(10.0f), axis::forward)); }},
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        change();
        const std::vector<ui::Area> areas = hidden();
        if (std::string_view(what) == "opaque") {
            ASSERT_FALSE(areas.empty());
            // The middle of the sign is opaque, and whole pixels of it lie inside the picture, and on the screen.
            const ui::Area screen{{0, 0}, {360, 640}};
            EXPECT_TRUE(std::ranges::any_of(areas, [](const ui::Area& area) { return area.contains({180, 320}); }));
            for (const ui::Area& area : areas) EXPECT_EQ(area.overlap(screen), area);
        } else {
            EXPECT_TRUE(areas.empty());
        }
        Renderer::skipsHidden = false;
        screenshot.draw();
        const Texture whole = screenshot.picture();
        Renderer::skipsHidden = true;
        screenshot.draw();
        EXPECT_TRUE(whole.pixels() == screenshot.picture().pixels());
    }
}

TEST_F(RendererTest, ThroughTheLensSmoothingAndBloomTheSceneIsLeftUndrawnOnlyWhereNothingOfItShows) {
    Screen::width = 720;
    Screen::height = 1280;
    MeshRenderer* back = square({0, 0, 0}, 2, rgb(0x2040a0));
    square({-0.2f, -0.1f, -0.5f}, 0.5f, rgb(0xc08020));
    // Glowing across the screen, under the pictures and near their edges, where the bloom reaches beyond them.
    for (int x = -4; x <= 4; ++x) {
        for (int y = -6; y <= 6; ++y) {
            square({0.22f * static_cast<float>(x), 0.25f * static_cast<float>(y), -0.6f}, 0.07f)
                ->material.emissionColor = Color(1);
        }
    }
    PostProcessVolume* volume = place(Vec3(0))->add<PostProcessVolume>();
    SceneObject* panel = place(Vec3(0))->add<ui::Canvas>()->object().createChild("Panel");
    auto* rect = panel->add<ui::Rect>();
    rect->anchorMin = rect->anchorMax = Vec2(0.5f);
    auto* image = panel->add<ui::Image>();
    struct Case {
        const char* what;
        const char* picture;
        Vec2 size;
        float bloom, lens;
    };
    const Case cases[]{
        {"a sign through a bulging lens", "title", {720, 440}, 0, 20},
        {"a sign through a pinching lens", "title", {720, 440}, 0, -20},
        {"a card with bloom", "ui/card", {640, 1000}, 1, 0},
        {"a card with bloom, through a lens", "ui/card", {640, 1000}, 1, 15},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        rect->setSize(test.size);
        image->setPicture(test.picture);
        volume->profile.bloom = test.bloom;
        volume->profile.lensDistortion = LensDistortion{.intensity = test.lens};
        for (int quality : {1, 0}) {
            SCOPED_TRACE(quality);
            RenderSettings::setQualityPreset(quality);
            screenshot.draw();
            Renderer::skipsHidden = false;
            const FrameCost whole = screenshot.draw();
            const Texture drawn = screenshot.picture();
            // The screen then holds another picture, which shows wherever the present pass leaves out too much.
            back->setEnabled(false);
            screenshot.draw();
            back->setEnabled(true);
            Renderer::skipsHidden = true;
            const FrameCost hiding = screenshot.draw();
            EXPECT_TRUE(drawn.pixels() == screenshot.picture().pixels());
            // A draw sets the depth of a pixel at the far plane and two triangles for each rectangle left undrawn.
            EXPECT_GT(hiding.triangles - whole.triangles, 2);
            // At Medium the present pass draws the rest of the screen in pieces, in a draw each.
            if (quality == 1) {
                EXPECT_GE(hiding.drawCalls - whole.drawCalls, 2);
            }
        }
        image->setPicture("");
    }
    // A kept frame serves again only if it left undrawn what this one would: the card moves aside, and only the
    // interface has changed.
    RenderSettings::setQualityPreset(1);
    image->setPicture("ui/card");
    screenshot.drawIfChanged();
    screenshot.drawIfChanged();
    rect->anchoredPosition = {-300, 0};
    ASSERT_TRUE(screenshot.drawIfChanged());
    const Texture overlay = screenshot.picture();
    screenshot.draw();
    EXPECT_TRUE(overlay.pixels() == screenshot.picture().pixels());
}

TEST_F(RendererTest, AnInterfacePictureIsReadOnlyAsLargeAndAsSmallAsItIsDrawnAndAgainWhenDrawnAnotherSize) {
    if (!Platform::graphics.software) GTEST_SKIP() << "a real device keeps its pictures apart from the heap";
    Screen::width = 720;
    Screen::height = 1280;
    SceneObject* panel = place(Vec3(0))->add<ui::Canvas>()->object().createChild("Panel");
    auto* rect = panel->add<ui::Rect>();
    auto* image = panel->add<ui::Image>();
    rect->anchorMin = rect->anchorMax = Vec2(0.5f);
    const auto heap = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator keeps its own books, which the heap's figures do not show.
    constexpr bool heapShows = false;
#else
    constexpr bool heapShows = true;
#endif
    // The seal has 800 texels a side, and all its levels 3.4 MB: drawn in 100 pixels, it is read from its fourth.
    constexpr double fullChain = 800 * 800 * 4 * 4 / 3.0;
    double grown = 0;
    int64_t allocations = 0;
    const auto show = [&](float side) {
        rect->setSize(Vec2(side));
        const double before = heap();
        const int64_t allocationsBefore = allocationCount();
        screenshot.draw();
        allocations = allocationCount() - allocationsBefore;
        grown = heap() - before;
        return screenshot.picture();
    };
    const auto letGo = [&] {
        image->setPicture("");
        screenshot.draw();
        image->setPicture("ui/seal");
    };
    // Brings up the programs that the device compiles for such a picture, and what is kept for those that follow.
    letGo();
    show(100);
    letGo();
    const Texture smallFirst = show(100);
    if (heapShows) {
        EXPECT_LT(grown, fullChain / 8) << "no finer level is kept";
    }
    const Texture largeAfter = show(700);
    if (heapShows) {
        EXPECT_GT(grown, fullChain * 0.9) << "all its levels are read for 700 pixels";
    }
    EXPECT_EQ(allocations, 0) << "it is decoded again off the drawing thread's heap";

    letGo();
    const Texture largeFirst = show(700);
    if (heapShows) {
        EXPECT_LT(grown, fullChain * 0.8) << "drawn at about its size, it keeps no coarser level";
    }
    const Texture smallAfter = show(100);
    EXPECT_EQ(allocations, 0) << "drawn smaller, its coarser levels come as its finer ones did";
    EXPECT_TRUE(smallFirst.pixels() == smallAfter.pixels()) << "the levels left off are those that are not read";
    EXPECT_TRUE(largeFirst.pixels() == largeAfter.pixels()) << "drawn larger, the finer levels are read again";
}

TEST_F(RendererTest, AnInterfacePictureDrawnSmallIsDecodedIntoTheLevelReadAloneAndLooksAsIfDecodedWhole) {
    if (!Platform::graphics.software) GTEST_SKIP() << "a real device keeps its pictures apart from the heap";
    Screen::width = 720;
    Screen::height = 1280;
    SceneObject* panel = place(Vec3(0))->add<ui::Canvas>()->object().createChild("Panel");
    auto* rect = panel->add<ui::Rect>();
    auto* image = panel->add<ui::Image>();
    rect->anchorMin = rect->anchorMax = Vec2(0.5f);
#if defined(__SANITIZE_ADDRESS__)
    constexpr bool heapShows = false;
#else
    constexpr bool heapShows = true;
#endif
    // The poster is read from its second level at 400 pixels and from its third at 200, the seal from its fourth at
    // 100, whatever finer levels the device may read.
    for (const auto& [picture, side] : {std::pair("ui/poster", 400.0f), {"ui/poster", 200.0f}, {"ui/seal", 100.0f}}) {
        SCOPED_TRACE(fmt::format("{} in {} pixels", picture, side));
        rect->setSize(Vec2(side));
        // The largest block taken while it is drawn, on any thread. The resident size would tell as much only
        // roughly: the system counts it by each processor apart and adds those up now and then.
        double largest = 0;
        const auto shown = [&](bool alone) {
            image->setPicture("");
            screenshot.draw();
            image->setPicture(picture);
            TextureCache::decodesLevelAlone = alone;
            takeLargestBlock();
            screenshot.draw();
            largest = static_cast<double>(takeLargestBlock());
            TextureCache::decodesLevelAlone = true;
            return screenshot.picture().pixels();
        };
        const std::vector<Pixel> whole = shown(false);
        const double largestWhole = largest;
        const std::vector<Pixel> alone = shown(true);
        EXPECT_TRUE(alone == whole) << "the levels are made alike either way";

        const std::shared_ptr<Texture> texture = Texture::load(picture);
        ASSERT_NE(texture->cells(), nullptr);
        const Texture::Cells found = *texture->cells();
        const Texture::Cells expected =
            Texture::cellsOf(texture->pixels().data(), {texture->width(), texture->height()});
        EXPECT_TRUE(found.spans == expected.spans && found.whole == expected.whole && found.opaque == expected.opaque)
            << "its cells are found from its rows as from its pixels";
        if (heapShows) {
            const double pixelBytes = 4.0 * texture->width() * texture->height();
            EXPECT_GE(largestWhole, pixelBytes) << "decoded whole, it is held whole for a while";
            EXPECT_LT(largest, pixelBytes / 4) << "it is never held whole";
        }
        texture->releasePixels();
    }
}

}  // namespace
}  // namespace hx
