#include "engine/render/Renderer.h"

#include "engine/platform/Heap.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Camera.h"
#include "engine/scene/PostProcessVolume.h"
#include "engine/scene/RenderSettings.h"

namespace hx {
namespace {

/// The side of the squares of pixels in which the scene's pixels under the interface are found.
constexpr int hiddenSquare = 16;

/// A software renderer only knows four samples, and pays for each; when fewer are asked for, a filter stands in.
constexpr int fewestSoftwareSamples = 4;

void copyColor(const gl::Target& from, const gl::Target& to) {
    const glm::ivec2 size = from.format.size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.viewport().framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.viewport().framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void clear(const gl::Viewport& viewport, Color color) {
    viewport.bind();
    gl::setDepth(gl::Depth::TestAndWrite);
    glClearColor(color.r, color.g, color.b, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

int Renderer::sampleCount() {
    const int wanted = std::min(RenderSettings::quality.antiAliasing, Platform::graphics.maxSamples);
    return Platform::graphics.software && wanted < fewestSoftwareSamples ? 1 : std::max(wanted, 1);
}

gl::Counters Renderer::draw(const gl::Viewport& output) {
    gl::counters = {};
    interface_.prepare();
    drawPrepared(output, Mode::Whole);
    watch_.forget();
    return gl::counters;
}

bool Renderer::drawIfChanged(const gl::Viewport& output, bool force) {
    gl::counters = {};
    interface_.prepare();
    if (force) watch_.forget();
    const FrameWatch::Change change = watch_.changed(output, interface_.list());
    // Keeping the scene under its beams costs a frame a copy, and at Low the way through a target, which pay only
    // where the next frames can be drawn over it: not while the frames keep changing throughout.
    const bool calm = change == FrameWatch::Change::Overlay || lastChange_ != FrameWatch::Change::Whole;
    lastChange_ = change;
    if (change == FrameWatch::Change::None) return false;
    if (change == FrameWatch::Change::Overlay && underKept_) {
        drawPrepared(output, Mode::Overlay);
    } else {
        drawPrepared(output, calm ? Mode::WholeKeepingUnder : Mode::WholeKeepingOnArrival);
    }
    return true;
}

void Renderer::drawPrepared(const gl::Viewport& output, Mode mode) {
    const bool sceneArrived = textures_.update();
    if (mode == Mode::WholeKeepingOnArrival) mode = sceneArrived ? Mode::WholeKeepingUnder : Mode::Whole;
    const uint64_t uses = sceneArrived ? gl::Variants::markUses() : 0;
    if (const Camera* camera = Camera::main()) {
        drawView(*camera, output, mode);
    } else {
        clear(output, Color(0));
        underKept_ = false;
    }
    interface_.draw(output);
    // The allocator keeps what is freed, so that loading finds memory at hand; once a scene's pictures are on the
    // device and its shaders compiled, what loading left over goes back, with the shaders that only the scene before
    // drew. The driver's compiler, some 6 MB that it keeps from its first shader on, goes back after any frame that
    // compiled one.
    if (sceneArrived) gl::Variants::forgetUnusedSince(uses);
    if (gl::releaseCompiler() || sceneArrived) releaseHeapSlack();
}

void Renderer::drawView(const Camera& camera, const gl::Viewport& output, Mode mode) {
    const auto& volumes = PostProcessVolume::all();
    const PostProcessProfile profile = volumes.empty() ? PostProcessProfile() : volumes.back()->profile;
    const int samples = sampleCount();
    const bool distorts = profile.lensDistortion && profile.lensDistortion->intensity != 0;
    const PresentPass::Effects effects{.bloom = profile.bloom,
                                       .smoothEdges = samples == 1 && RenderSettings::quality.antiAliasing > 1,
                                       .lens = distorts ? &*profile.lensDistortion : nullptr,
                                       .sceneRect = RenderSettings::sceneRect};
    const glm::ivec2 size = glm::max(glm::ivec2(camera.pixelSize()), 1);
    const bool hasBars = output.origin != glm::ivec2(0);

    underKept_ = underKept_ && mode == Mode::Overlay;
    // The output's depth, which nothing reads once the scene goes through a target, serves as the target's where it
    // fits: a frame drawn over the kept scene still finds the scene's depth there, as nothing after the
    // solids writes depth in either.
    const GLuint sharedDepth = samples == 1 && !hasBars && size == output.size ? output.depth : 0;
    const gl::Target::Format format{.size = size, .depth = true, .samples = samples, .sharedDepth = sharedDepth};
    if (size == output.size && !hasBars && samples == 1 && effects == PresentPass::Effects() && mode == Mode::Whole) {
        // Where frames have been kept, as in a window, the target stays for the next that is, so as not to be made in
        // play again and again; one made for another quality or size goes.
        if (!under_ || (sceneTarget_ && sceneTarget_->format != format)) sceneTarget_.reset();
        // The interface is drawn over it next, and where an opaque picture covers a pixel, nothing under it shows.
        const std::span<const ui::Area> hidden = skipsHidden ? interface_.list().hidden : std::span<const ui::Area>();
        drawScene(camera, profile, output, nullptr, &hidden);
        underKept_ = false;
        return;
    }
    const gl::Target& target = gl::fit(sceneTarget_, format);
    const bool mayHide = skipsHidden && samples == 1 && !hasBars && size == output.size;
    // Room for the squares is made with the target, in the frame that makes it.
    const size_t squares = static_cast<size_t>((size.x + hiddenSquare - 1) / hiddenSquare) *
                           static_cast<size_t>((size.y + hiddenSquare - 1) / hiddenSquare);
    if (screenSquares_.size() != squares) {
        screenSquares_.assign(squares, 0);
        sceneSquares_.assign(squares, 0);
        heights_.assign(static_cast<size_t>((size.x + hiddenSquare - 1) / hiddenSquare), 0);
    }
    if (mayHide) findHiddenInScene(effects, size);
    const std::span<const ui::Area> hidden = sceneHidden_;
    // The target is the one that the kept frame was drawn into, as a target changes only with its format, and its depth
    // is still that frame's: nothing after the solids writes depth. What it left undrawn must be what this one would.
    if (underKept_ && keptFrom_ == target.format && hiddenKept_ == sceneHidden_) {
        const RenderFrame frame(camera, profile, size);
        useFrame(frame);
        copyColor(*under_, target);
        target.viewport().bind();
        // What is blended reads the maps and the stream that the kept frame left, as nothing of the scene under its
        // beams has changed since.
        bindShadows(shadowsBound_);
        drawOverlay(frame);
    } else {
        // A picture of several samples to a pixel cannot be copied.
        const bool keeps = mode != Mode::Whole && samples == 1;
        drawScene(camera, profile, target.viewport(), keeps ? &target : nullptr, mayHide ? &hidden : nullptr);
        underKept_ = keeps;
        if (keeps) hiddenKept_ = sceneHidden_;
    }
    if (hasBars) clear(output, Color(0));
    present_.draw(target, effects, output, mayHide ? shown_ : std::span<const ui::Area>());
}

void Renderer::prepareScene(const RenderFrame& frame, const TriangleCuller::View& view) {
    if (!frame.fillShadow) return surfaces_.prepare(frame, view);
    const RenderFrame::Shadow &fill = *frame.fillShadow, *key = frame.keyShadow ? &*frame.keyShadow : nullptr;
    shadowScratch_.clear();
    shadowScratch_.open();
    fillShadow_.cull(fill.viewProjection, fill.size);
    if (!Platform::graphics.software) {
        // The scratch then holds one map at a time.
        const GLuint fillMap = fillShadow_.draw();
        GLuint keyMap = fillMap;
        if (key) {
            shadowScratch_.clear();
            keyShadow_.cull(key->viewProjection, key->size);
            keyMap = keyShadow_.draw();
        }
        bindShadows({fillMap, keyMap});
        return surfaces_.prepare(frame, view);
    }
    if (key) keyShadow_.cull(key->viewProjection, key->size);
    shadowScratch_.close();
    if (shadowScratch_.used.indices == 0 || !cullsBesideShadows) {
        drawShadows(frame);
        return surfaces_.prepare(frame, view);
    }
    // The maps are done with the culler and the workers, and the surfaces take them over on a thread of their own
    // while this one, which owns the context, hands the maps' triangles to the driver, whose threads then draw them on
    // every core. The hand-over leaves cores idle, as a map's casters crowd into a few of its tiles, and all the
    // workers join the culling.
    bool culled = false;
    const auto cullSurfaces = [&] { culled = surfaces_.cull(frame, view, false); };
    surfaces_.open();
    {
        SideThread::Running running = SideThread::shared().start(cullSurfaces);
        drawShadows(frame);
        running.wait();
    }
    if (culled) {
        surfaces_.write();
    } else {
        // A picture must come up to the device first.
        surfaces_.prepare(frame, view);
    }
}

void Renderer::drawShadows(const RenderFrame& frame) {
    ShadowMap* const key = frame.keyShadow ? &keyShadow_ : nullptr;
    GLuint fill = 0, keyMap = 0;
    if (!gl::overlapsDevice) {
        fill = fillShadow_.draw();
        keyMap = key ? key->draw() : fill;
    } else {
        // Each step for both maps before the next: a copy makes the device finish what it was given first, which is
        // then no more than the still layers that were due.
        for (ShadowMap* map : {&fillShadow_, key}) {
            if (map) map->drawStill();
        }
        for (ShadowMap* map : {&fillShadow_, key}) {
            if (map) map->copyStill();
        }
        fill = fillShadow_.drawMoving();
        // The shaders read a key shadow even when no light casts one, and then any map will do.
        keyMap = key ? key->drawMoving() : fill;
    }
    bindShadows({fill, keyMap});
    // The renderer's other threads then draw the maps while the surfaces are culled.
    glFlush();
}

void Renderer::findHiddenInScene(const PresentPass::Effects& effects, glm::ivec2 size) {
    const std::vector<ui::Area>& screen = interface_.list().hidden;
    const LensDistortion* lens = effects.lens;
    const Vec4 bend =
        lens ? Vec4(lens->intensity, lens->intensityX, lens->intensityY, lens->centerX + 2 * lens->centerY) : Vec4(0);
    const HiddenFrom from{effects.bloom > 0, effects.smoothEdges, effects.sceneRect, bend, size};
    // Worked out again only when what the screen hides or how it reads the scene changes.
    if (from == hiddenFrom_ && screen == hiddenOnScreen_) return;
    hiddenFrom_ = from;
    hiddenOnScreen_ = screen;
    sceneHidden_.clear();
    shown_.clear();
    if (screen.empty() || effects.sceneRect != Vec4(0, 0, 1, 1)) return;
    // In squares of pixels: those of the screen that lie wholly under a hidden rectangle, and then those of the scene
    // from which no other square of the screen takes anything.
    constexpr int square = hiddenSquare;
    const glm::ivec2 squares = (size + square - 1) / square;
    const auto at = [&](glm::ivec2 cell) { return static_cast<size_t>(cell.y) * squares.x + cell.x; };
    // A square is hidden where every row of its pixels lies within the rectangles, which may meet or lie over each
    // other.
    for (int y = 0; y < squares.y; ++y) {
        for (int x = 0; x < squares.x; ++x) screenSquares_[at({x, y})] = 1;
        for (int row = y * square; row < std::min((y + 1) * square, size.y); ++row) {
            spans_.clear();
            for (const ui::Area& area : screen) {
                if (area.min.y <= static_cast<float>(row) && area.max.y >= static_cast<float>(row + 1)) {
                    spans_.push_back({static_cast<int>(area.min.x), static_cast<int>(area.max.x)});
                }
            }
            std::ranges::sort(spans_, {}, &glm::ivec2::x);
            // Merged in place into runs without a gap.
            size_t runs = 0;
            for (const glm::ivec2& span : spans_) {
                if (runs > 0 && span.x <= spans_[runs - 1].y) {
                    spans_[runs - 1].y = std::max(spans_[runs - 1].y, span.y);
                } else {
                    spans_[runs++] = span;
                }
            }
            // A run that ends short of a square's right holds neither it nor any square after it.
            size_t run = 0;
            for (int x = 0; x < squares.x; ++x) {
                const int left = x * square, right = std::min(left + square, size.x);
                while (run < runs && spans_[run].y < right) ++run;
                if (run == runs || spans_[run].x > left) screenSquares_[at({x, y})] = 0;
            }
        }
    }
    findShown(squares, size);
    std::ranges::fill(sceneSquares_, 1);
    for (int y = 0; y < squares.y; ++y) {
        for (int x = 0; x < squares.x; ++x) {
            if (screenSquares_[at({x, y})]) continue;
            const glm::ivec2 corner = glm::ivec2(x, y) * square;
            const std::optional<ui::Area> read =
                PresentPass::readFrom(effects, size, {Vec2(corner), Vec2(glm::min(corner + square, size))});
            if (!read) return;
            const glm::ivec2 low(glm::floor(read->min / float(square))), high(glm::ceil(read->max / float(square)));
            for (int readY = std::max(low.y, 0); readY < std::min(high.y, squares.y); ++readY) {
                for (int readX = std::max(low.x, 0); readX < std::min(high.x, squares.x); ++readX) {
                    sceneSquares_[at({readX, readY})] = 0;
                }
            }
        }
    }
    // Each row's runs, joined to the same run in the row below.
    size_t rowBelow = 0;
    for (int y = 0; y < squares.y; ++y) {
        const size_t row = sceneHidden_.size();
        for (int x = 0; x < squares.x;) {
            if (!sceneSquares_[at({x, y})]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < squares.x && sceneSquares_[at({x, y})]) ++x;
            const ui::Area run{Vec2(start * square, y * square), Vec2(glm::min(glm::ivec2(x, y + 1) * square, size))};
            const auto below =
                std::find_if(sceneHidden_.begin() + static_cast<ptrdiff_t>(rowBelow),
                             sceneHidden_.begin() + static_cast<ptrdiff_t>(row), [&](const ui::Area& area) {
                                 return area.min.x == run.min.x && area.max.x == run.max.x && area.max.y == run.min.y;
                             });
            if (below != sceneHidden_.begin() + static_cast<ptrdiff_t>(row)) {
                below->max.y = run.max.y;
            } else if (sceneHidden_.size() < sceneHidden_.capacity()) {
                sceneHidden_.push_back(run);
            }
        }
        rowBelow = row;
    }
}

void Renderer::findShown(glm::ivec2 squares, glm::ivec2 size) {
    // The largest rectangle of hidden squares, from the heights of the columns of them that end in each row.
    constexpr int square = hiddenSquare;
    std::ranges::fill(heights_, 0);
    int best = 0;
    glm::ivec2 low{0}, high{0};
    for (int y = 0; y < squares.y; ++y) {
        for (int x = 0; x < squares.x; ++x) {
            heights_[x] = screenSquares_[static_cast<size_t>(y) * squares.x + x] ? heights_[x] + 1 : 0;
        }
        for (int x = 0; x < squares.x; ++x) {
            if (heights_[x] == 0) continue;
            // The widest run about this column whose columns are at least as high.
            int left = x, right = x + 1;
            while (left > 0 && heights_[left - 1] >= heights_[x]) --left;
            while (right < squares.x && heights_[right] >= heights_[x]) ++right;
            if ((right - left) * heights_[x] > best) {
                best = (right - left) * heights_[x];
                low = {left, y + 1 - heights_[x]};
                high = {right, y + 1};
            }
        }
    }
    if (best * square * square < leastShownGain) return;
    const Vec2 hiddenLow(low * square), hiddenHigh(glm::min(high * square, size)), screen(size);
    const ui::Area pieces[]{{{0, 0}, {screen.x, hiddenLow.y}},
                            {{0, hiddenHigh.y}, screen},
                            {{0, hiddenLow.y}, {hiddenLow.x, hiddenHigh.y}},
                            {{hiddenHigh.x, hiddenLow.y}, {screen.x, hiddenHigh.y}}};
    for (const ui::Area& piece : pieces) {
        if (piece.max.x > piece.min.x && piece.max.y > piece.min.y) shown_.push_back(piece);
    }
}

void Renderer::hide(const gl::Viewport& viewport, std::span<const ui::Area> pixels) {
    // The first is a pixel at the far plane, which leaves the depth as it was cleared, so that what the driver
    // compiles for drawing this is compiled with the scene's first frame, and not when an opaque picture first comes,
    // where a frame allocates nothing.
    const auto quad = [&](size_t index, const ui::Area& area, float depth) {
        const Vec2 low = area.min / Vec2(viewport.size) * 2.0f - 1.0f,
                   high = area.max / Vec2(viewport.size) * 2.0f - 1.0f;
        const Vec4 corners[]{
            {low.x, low.y, depth, 1}, {high.x, low.y, depth, 1}, {high.x, high.y, depth, 1}, {low.x, high.y, depth, 1}};
        for (size_t corner = 0; int at : {0, 1, 2, 0, 2, 3}) hiddenCorners_[6 * index + corner++] = corners[at];
    };
    quad(0, {{0, 0}, {1, 1}}, 1);
    size_t count = 1;
    for (const ui::Area& area : pixels) {
        const Vec2 low = glm::ceil(area.min), high = glm::floor(area.max);
        if (high.x <= low.x || high.y <= low.y || 6 * (count + 1) > hiddenCorners_.size()) continue;
        quad(count++, {low, high}, -1);
    }
    hiddenStream_.write(hiddenCorners_);
    shadowShader_.use({});
    gl::setDepth(gl::Depth::TestAndWrite);
    gl::setBlending(gl::Blending::Replace);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    gl::drawVertices(0, 6 * count);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Renderer::useFrame(const RenderFrame& frame) {
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, frameUniforms_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof frame.uniforms, &frame.uniforms, GL_STREAM_DRAW);
}

void Renderer::drawScene(const Camera& camera, const PostProcessProfile& profile, const gl::Viewport& viewport,
                         const gl::Target* keepUnder, const std::span<const ui::Area>* hidden) {
    const RenderFrame frame(camera, profile, viewport.size);
    useFrame(frame);
    // A real device is quicker to draw a triangle than this thread is to find that it need not.
    const bool sifts = Platform::graphics.software && sampleCount() == 1;
    prepareScene(frame, {frame.uniforms.viewProjection, viewport.size,
                         sifts ? TriangleCuller::Drop::Hidden : TriangleCuller::Drop::Averted});

    clear(viewport, camera.backgroundColor);
    if (hidden) hide(viewport, *hidden);
    surfaces_.drawSolid(frame);
    if (camera.clear == Camera::Clear::Skybox && !Sky::all().empty()) air_.drawSky(frame, *Sky::all().back());
    if (keepUnder) {
        copyColor(*keepUnder, gl::fit(under_, {.size = keepUnder->format.size}));
        keptFrom_ = keepUnder->format;
        viewport.bind();
    }
    drawOverlay(frame);
}

void Renderer::drawOverlay(const RenderFrame& frame) {
    air_.drawBeams(frame);
    surfaces_.drawBlended(frame);
    air_.drawParticles(frame);
}

void Renderer::bindShadows(const ShadowsBound& maps) {
    gl::bind(gl::Unit::fillShadow, maps.fill);
    gl::bind(gl::Unit::keyShadow, maps.key);
    shadowsBound_ = maps;
}

}  // namespace hx
