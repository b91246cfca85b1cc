#include "playtest/Album.h"

#include "engine/platform/Screenshot.h"
#include "engine/scene/Camera.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/SceneObject.h"
#include "playtest/Finger.h"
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

namespace {

/// The touch of a finger at `pixel` (from the bottom left, as the screen counts them), drawn over the picture: a
/// disc of a fingertip's size, pale and half seen through, in a dark ring edged in white, so that it shows on light
/// and dark alike.
void drawTouch(Texture& picture, Vec2 pixel) {
    const float radius = 0.05f * static_cast<float>(std::min(picture.width(), picture.height()));
    const float ring = std::max(3.0f, radius * 0.2f), edge = std::max(1.5f, radius * 0.06f);
    std::vector<Pixel>& pixels = picture.edit();
    const int reach = static_cast<int>(std::ceil(radius + 2));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const int x = static_cast<int>(pixel.x) + dx, y = static_cast<int>(pixel.y) + dy;
            if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) continue;
            const float off = length(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - pixel);
            // Each band's edges eased over a pixel, so that the disc is round at any size.
            const auto within = [&](float to) { return std::clamp(to - off + 0.5f, 0.0f, 1.0f); };
            const float outer = within(radius), dark = within(radius - edge), fill = within(radius - edge - ring);
            if (outer <= 0) continue;
            Vec3 colour = Vec3(255);
            float alpha = outer * 0.85f;
            colour = lerp(colour, Vec3(30), dark);
            alpha = lerp(alpha, 0.85f, dark);
            colour = lerp(colour, Vec3(255), fill);
            alpha = lerp(alpha, 0.35f, fill);
            Pixel& at = pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width()) + static_cast<size_t>(x)];
            at = Pixel(glm::round(lerp(Vec3(at), colour, alpha)), 255);
        }
    }
}

}  // namespace

void Album::take(std::string_view label) {
    if (folder_.empty()) return;
    std::filesystem::create_directories(folder_);
    const std::filesystem::path file = folder_ / fmt::format("{}-{:02}-{}.png", prefix_, ++count_, label);
    if (!touching_ || !touching_->isFingerDown()) {
        device().save(file);
        return;
    }
    device().draw();
    Texture picture = device().picture();
    drawTouch(picture, touching_->fingerPosition());
    picture.writePng(file);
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
