#pragma once

#include "playtest/Album.h"
#include "playtest/MenuVisitor.h"

namespace hx {

/// A new player's way through the game, from the loading scene on: the tutorial, then every box in order for as long as
/// the next one exists, and the picture of each finished pack. Once the sixth pack is done, the story's closing note,
/// the game-finish dialog and the menu box's hidden puzzles to its finale. Throws PlayFailure.
class Campaign {
public:
    Campaign(Playthrough& game, Album& album) : player(game), album(album) {}

    void play();

private:
    void enterMenu();
    /// From the choice of packs. False when the level does not exist, and the menu has rightly stayed.
    bool chooseLevel(int position);
    void playLevel(int position, bool noteDue = false);
    /// A note that is due must lie over the curtain.
    void watchCurtainFall(const std::string& scene, bool noteDue);
    void finishPack(int pack);
    void assemblePicture(int pack);
    /// From the level dialog back to the start screen, and through the box's six secrets until its closing words show.
    void openMenuBox();
    void waitForScene(std::string_view scene);
    /// Lets the screen settle first, with or without an album, so that pictures do not change the game.
    void look(std::string_view label, float seconds = 0.8f);

    MenuVisitor player;
    Album& album;
};

}  // namespace hx
