// Draws a scene or a template to a PNG, without the game, for those who write scene files.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <ctime>

#include "engine/core/Screen.h"
#include "engine/platform/Screenshot.h"
#include "engine/scene/Camera.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Texture.h"
#include "view/Staging.h"

namespace hx::view {
namespace {

// CLI11 writes into these fields through references, and the initial values are what holds when a
// switch is absent. The texts for orbits, target and size are only parsed once the program runs,
// and a malformed one throws there.
struct Options {
    Staging staging;
    std::vector<std::string> cameras, orbits;
    std::string target;
    std::string size = "720x1280";
    float viewWidth = 40;
    int benchFrames = 0;
    std::string out = "view.png";
};

void describe(CLI::App& app, Options& options) {
    Staging& staging = options.staging;
    // The delimiter lets one argument carry several values: --hide A,B hides both.
    const auto list = [&](const char* name, std::vector<std::string>& values, const char* help) {
        app.add_option(name, values, help)->delimiter(',');
    };
    app.add_option("scene", staging.scene, "The scene; without one the stage is bare");
    list("--template", staging.templates, "Adds templates: NAME, or NAME@PARENT");
    list("--camera", options.cameras, "Looks as these objects do; several views stand side by side");
    // Not made with list(), since the commas belong to the value: 20,1.7,3.1 has to stay one
    // orbit.
    app.add_option("--orbit", options.orbits, "Looks from ANGLE,HEIGHT,DISTANCE; angle 0 is on +z, 90 on +x");
    app.add_option("--target", options.target, "X,Y,Z that an orbit looks at; the stage's centre by default");
    list("--pose", staging.poses, "Poses timelines: NAME=SHARE or NAME=CLIP:SHARE; names may hold * and ?");
    list("--show", staging.show, "Switches objects on, and plays their particles");
    list("--hide", staging.hide, "Switches objects off");
    list("--glow", staging.glow, "Lights objects that have no emission of their own");
    list("--trigger", staging.triggers, "Sets these triggers on every animator");
    app.add_flag("--interface", staging.interface, "Draws the interface over a scene with meshes too");
    app.add_option("--time", staging.seconds, "Seconds that pass before the picture");
    app.add_option("--quality", staging.quality, "0 Low, 1 Medium, 2 High")->check(CLI::Range(0, 2));
    app.add_option("--size", options.size, "WxH of each view");
    app.add_option("--fov", options.viewWidth, "Degrees across the view, or across its middle 3:4 when it is wider")
        ->check(CLI::Range(1, 170));
    app.add_option("--bench", options.benchFrames, "Draws each view that often, and prints the median time");
    app.add_option("--out", options.out, "The PNG to write");
}

// sscanf returns how many numbers it could read, so 20,1.7 gives 2 and throws.
Vec3 parseTriple(const std::string& text) {
    Vec3 value;
    if (std::sscanf(text.c_str(), "%f,%f,%f", &value.x, &value.y, &value.z) != 3) {
        throw std::runtime_error(fmt::format("expected three numbers, not {}", text));
    }
    return value;
}

// Where one view is drawn from. The name is the camera object's or the orbit's own text, and
// labels the view in the printed output.
struct Viewpoint {
    std::string name;
    Vec3 position;
    Quat rotation;
};

// Has to run after stage(), because it reads the objects' final poses and the stage's centre. The
// options are taken by value so that the default orbit stays out of the caller's copy. Cameras
// come before orbits, which is also their order from left to right in the picture.
std::vector<Viewpoint> viewpoints(Options options) {
    if (options.cameras.empty() && options.orbits.empty()) options.orbits = {"20,1.7,3.1"};
    std::vector<Viewpoint> found;
    for (const std::string& name : options.cameras) {
        const SceneObject* object = Scenes::world().require(name);
        found.push_back({name, object->position(), object->rotation()});
    }
    const Vec3 target = options.target.empty() ? RenderSettings::lighting.stageCenter : parseTriple(options.target);
    for (const std::string& orbit : options.orbits) {
        const Vec3 polar = parseTriple(orbit);
        // The height is absolute and the distance is measured level, from the target's x and z.
        // With the target at 0,1,0, the orbit 20,1.7,3.1 stands at about 1.06,1.7,2.91 and looks
        // slightly down.
        const Vec3 position = Vec3(target.x, polar.y, target.z) + euler(0, polar.x, 0) * axis::forward * polar.z;
        found.push_back({orbit, position, lookRotation(target - position)});
    }
    return found;
}

// Counts only the time that the calling thread spends on a processor, not its waiting. Only the
// difference of two readings on the same thread means anything: 2 s and 500000000 ns read as 2500.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Processor time is given too, since the clock's time depends on what else the machine is doing, and that of this
/// thread alone, whose serial work the device's other threads wait for.
void measure(Screenshot& screenshot, int frames) {
    std::vector<double> times;
    // std::clock() adds up all threads of the process, so the processor time per frame can exceed
    // the time that the frame took.
    const std::clock_t start = std::clock();
    const double threadStart = threadMilliseconds();
    for (int i = 0; i < frames; ++i) times.push_back(screenshot.draw().milliseconds);
    const double processor = static_cast<double>(std::clock() - start) * 1000 / CLOCKS_PER_SEC / frames;
    const double serial = (threadMilliseconds() - threadStart) / frames;
    // Sorted only after both processor readings, so that the sorting is not counted. The median is
    // the element at frames / 2, the third smallest of four. The caller makes sure that frames is
    // above 0, which the divisions and times[0] rely on.
    std::ranges::sort(times);
    fmt::print("  median {:.1f} ms, best {:.1f} ms, processor {:.1f} ms, of which this thread {:.1f} ms\n",
               times[frames / 2], times[0], processor, serial);
}

/// How much a scene holds, whether seen or not.
void describeScene() {
    size_t objects = 0, triangles = 0;
    for (const MeshRenderer* renderer : MeshRenderer::all()) {
        ++objects;
        // Three indices make a triangle. A mesh shared by several renderers counts once for each,
        // and a renderer without a mesh adds only to the first number.
        if (renderer->mesh) triangles += renderer->mesh->indices.size() / 3;
    }
    fmt::print("scene: {} meshes, {} triangles\n", objects, triangles);
}

// Stages the scene once, then moves a single camera from view to view and joins the pictures into
// one sheet. The size goes straight into Screen before anything is loaded, so that staging, camera
// and sheet all work with it.
void run(const Options& options) {
    if (std::sscanf(options.size.c_str(), "%dx%d", &Screen::width, &Screen::height) != 2 || Screen::width < 1 ||
        Screen::height < 1) {
        throw std::runtime_error(fmt::format("expected a size like 720x1280, not {}", options.size));
    }
    stage(options.staging);
    // Made after staging, so no pattern for hiding or showing can catch it. The field of view set
    // next runs up and down, while viewWidth runs across: 40 degrees across at 720x1280 become
    // about 65.8, from tan(20°) / 0.5625.
    Camera* camera = Scenes::create("Viewer")->add<Camera>();
    // As the game frames its orbit: a wider view shows more beside the box, not less above it.
    camera->fieldOfView = degrees(2 * std::atan(std::tan(radians(options.viewWidth) / 2) / Screen::columnAspect()));

    const std::vector<Viewpoint> views = viewpoints(options);
    RenderSettings::keepProgramsFor("hexcrate");
    Screenshot screenshot;
    // One row of views: three at 720x1280 need 2160x1280.
    Texture sheet(Screen::width * static_cast<int>(views.size()), Screen::height);
    for (int left = 0; const Viewpoint& view : views) {
        camera->object().setLocalPose(view.position, view.rotation, Vec3(1));
        // This first draw gives the picture and the printed cost; the draws of a benchmark come
        // later and do not include it.
        const FrameCost cost = screenshot.draw();
        fmt::print("{}: {} draws, {} triangles, {:.0f} ms\n", view.name, cost.drawCalls, cost.triangles,
                   cost.milliseconds);
        const Texture picture = screenshot.picture();
        for (int y = 0; y < Screen::height; ++y) {
            // Rows are copied singly because the sheet is wider than a picture. With two views of
            // 720, row 2 of the second starts at 2 * 1440 + 720 = 3600.
            std::copy_n(&picture.pixels()[y * Screen::width], Screen::width, &sheet.edit()[y * sheet.width() + left]);
        }
        left += Screen::width;
        if (options.benchFrames > 0) measure(screenshot, options.benchFrames);
    }
    // Once for all views, since they share the scene and differ only in the camera.
    if (options.benchFrames > 0) describeScene();
    // Written last, so an exception in any earlier view leaves no partial picture.
    sheet.writePng(options.out);
}

}  // namespace
}  // namespace hx::view

int main(int argc, char** argv) {
    CLI::App app("Draws a scene or a template to a PNG, without the game's scripts.");
    // Declared before the parse and used after it, because describe() only binds the fields and
    // parsing fills them.
    hx::view::Options options;
    hx::view::describe(app, options);
    // The macro returns from main on a parse error or --help, with the code that CLI11 gives. What
    // fails later, such as a name that is not in the scene, ends in the handler below with 1.
    CLI11_PARSE(app, argc, argv);
    try {
        hx::view::run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "view: {}\n", error.what());
        return 1;
    }
}
