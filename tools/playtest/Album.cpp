#include "playtest/Album.h"

#include "engine/platform/Screenshot.h"
#include "engine/scene/Camera.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/SceneObject.h"
#include "playtest/Player.h"

namespace hx {

Screenshot& Album::device() {
    // Never closed: at exit the driver may be gone before it.
    static auto* screenshot = [] {
        // As the game keeps them, so that the figures of the bench are those of a player who has played before.
        RenderSettings::keepProgramsFor("hexcrate");
        return new Screenshot;
    }();
    return *screenshot;
}

void Album::take(std::string_view label) {
    if (folder_.empty()) return;
    std::filesystem::create_directories(folder_);
    device().save(folder_ / fmt::format("{}-{:02}-{}.png", prefix_, ++count_, label));
}

void Album::takeFrom(const SceneObject& viewpoint, std::string_view label) {
    SceneObject& camera = Camera::main()->object();
    const Vec3 position = camera.localPosition();
    const Quat rotation = camera.localRotation();
    camera.setPosition(viewpoint.position());
    camera.setRotation(viewpoint.rotation());
    take(label);
    camera.setLocalPose(position, rotation, camera.localScale());
}

void Album::follow(Player& player) {
    if (folder_.empty()) return;
    player.observer.onSight = [this](std::string_view label) { take(label); };
    player.observer.onPuzzleBegin = [this](int puzzle) { puzzle_ = puzzle; };
    player.observer.onCloseUp = [this](const Element& camera) {
        if (puzzle_ < 0 || closeUp_ == camera.gameObject.get()) return;
        closeUp_ = camera.gameObject;
        take(fmt::format("puzzle{}-before", puzzle_));
    };
    // A box turns away from a puzzle the moment it is solved.
    player.observer.onPuzzleEnd = [this](int puzzle) {
        if (closeUp_) takeFrom(*closeUp_, fmt::format("puzzle{}-after", puzzle));
        closeUp_ = nullptr;
        puzzle_ = -1;
    };
}

}  // namespace hx
