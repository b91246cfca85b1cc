#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace hx {

class Finger;
class Player;
class SceneObject;
class Screenshot;

/// Takes pictures of a game into a folder, as "PREFIX-01-label.png". Without a folder it takes none.
class Album {
public:
    Album(std::filesystem::path folder, std::string prefix) : folder_(std::move(folder)), prefix_(std::move(prefix)) {}

    /// The process's one off-screen device, opened when first asked for.
    static Screenshot& device();

    void take(std::string_view label);
    /// From then on takes the overview, each close-up before and after its puzzle, and what the solution marks.
    void follow(Player& player);
    /// While `finger` is on the screen, each picture bears where it touches: a pale disc in a dark ring, as a phone
    /// shows touches when asked to, so that a picture of a move shows whose finger made it. The game never draws it.
    /// Null draws none again.
    void showTouches(const Finger* finger) { touching_ = finger; }

private:
    /// Borrows the scene's camera for the picture, and gives it back as it was.
    void takeFrom(const SceneObject& viewpoint, std::string_view label);

    std::filesystem::path folder_;
    std::string prefix_;
    int count_ = 0;
    int puzzle_ = -1;
    Ref<SceneObject> closeUp_;
    const Finger* touching_ = nullptr;
};

}  // namespace hx
