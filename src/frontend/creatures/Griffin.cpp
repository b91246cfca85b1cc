/*
 * Plays a creature's animations by raising and clearing named flags on an Animator. On each update
 * the key table is read from top to bottom; a row whose key is held sets its flags at once and may
 * start a routine that moves them on after a wait. The arrow keys move the object itself and touch
 * no flag. Which animation is showing is never read back here, so the lists must name the flags to
 * clear.
 */
#include "frontend/creatures/Griffin.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Animator.h"
#include "engine/scene/ComponentRegistry.h"

namespace hx {
namespace {

constexpr float ceilingHeight = 7.5f;
constexpr float floorHeight = -1.5f;

// A row with no routine leaves its flags standing until another row or routine changes them. One
// frame of Space raises takeoff and landing; fly replaces takeoff after 0.2 seconds, and idle
// clears landing and fly after 1.
struct Binding {
    Key key;
    std::string_view raised;
    std::string_view cleared;
    Routine (Griffin::*routine)() = nullptr;
};

/// Every row of a held key acts, so a later one overrides an earlier one.
constexpr std::array<Binding, 18> bindings{{
    {Key::W, "walk", "turnleft turnright idle"},
    {Key::S, "idle", "walk turnleft turnright trot"},
    {Key::E, "trot", "walk idle run runleft runright turnleft turnright"},
    {Key::W, "run", "runleft runright trot"},
    {Key::Space, "takeoff", "fly flyleft flyright idle turnleft turnright walk trot run runleft runright glide",
     &Griffin::fly},
    {Key::Space, "landing", "fly flyleft flyright runleft runright glide lookleft lookright", &Griffin::idle},
    {Key::R, "eat", "idle", &Griffin::idle},
    {Key::S, "glide", "fly flyleft flyright", &Griffin::look},
    {Key::W, "fly", "glide lookleft lookright flyattack flyleft flyright"},
    {Key::F, "attack", "idle", &Griffin::attack},
    {Key::F, "flyattack", "fly flyleft flyright glide lookleft lookright", &Griffin::fly},
    {Key::A, "runleft", "runright run trot"},
    {Key::D, "runright", "runleft run trot"},
    {Key::A, "turnleft", "turnright walk idle trot"},
    {Key::D, "turnright", "turnleft walk idle trot"},
    {Key::A, "flyleft", "fly flyright glide lookleft lookright"},
    {Key::D, "flyright", "flyleft fly glide lookleft lookright"},
    {Key::Keypad0, "die", "idle"},
}};

void setEach(Animator& animator, std::string_view names, bool value) {
    while (!names.empty()) {
        // For "walk idle" the end is 4, then 4 again, the size of what is left. The two minimums
        // keep a missing last blank within bounds. Two blanks in a row would pass an empty name.
        const size_t end = std::min(names.find(' '), names.size());
        animator.setBool(names.substr(0, end), value);
        names.remove_prefix(std::min(end + 1, names.size()));
    }
}

}  // namespace

HX_SCRIPT(Griffin);

void Griffin::read(const Data& data) {
    data.read("speed", speed);
}

void Griffin::onStart() {
    griffin = object().get<Animator>();
}

void Griffin::onUpdate() {
    for (const Binding& binding : bindings) {
        if (!Input::keyHeld(binding.key)) continue;
        set(binding.raised, binding.cleared);
        if (binding.routine) startRoutine((this->*binding.routine)());
    }
    if (Input::keyHeld(Key::Up)) moveTowardsHeight(ceilingHeight);
    if (Input::keyHeld(Key::Down)) moveTowardsHeight(floorHeight);
}

void Griffin::set(std::string_view raised, std::string_view cleared) {
    if (!griffin) return;
    setEach(*griffin, raised, true);
    // Clearing comes second, so a name in both lists ends up false.
    setEach(*griffin, cleared, false);
}

void Griffin::moveTowardsHeight(float height) {
    const Vec3 position = object().position();
    // From (3, 0, 4) the ceiling's target is (0, 7.5, 5): x is drawn to 0 and z to the distance
    // from the origin.
    object().setPosition(lerp(position, Vec3(0, height, length(position)), Time::deltaTime * speed));
}

Routine Griffin::fly() {
    co_await waitSeconds(0.2f);
    set("fly", "flyattack takeoff trot walk turnleft turnright glide idle attack lookleft lookright");
}

Routine Griffin::idle() {
    co_await waitSeconds(1);
    set("idle", "walk turnleft turnright landing fly eat attack run runleft runright");
}

Routine Griffin::attack() {
    co_await waitSeconds(0.75f);
    set("idle", "attack flyattack");
}

// Begins a chain: lookleft after 2 seconds, lookright after 4, glide after 5.
Routine Griffin::look() {
    co_await waitSeconds(2);
    set("lookleft", "glide");
    startRoutine(lookright());
}

Routine Griffin::lookright() {
    co_await waitSeconds(2);
    set("lookright", "lookleft");
    startRoutine(glide());
}

Routine Griffin::glide() {
    co_await waitSeconds(1);
    set("glide", "lookleft lookright");
}

}  // namespace hx
