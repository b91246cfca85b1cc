#pragma once

#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/walkthrough/HintBundle.h"
#include "framework/walkthrough/Recording.h"

namespace hx {

class Player;
class Playthrough;
class SceneObject;

/// The objects of the real puzzle, in the order in which hints pose their copies. Throws PlayFailure for a scene that
/// plays no hints.
std::vector<Ref<SceneObject>> hintedObjects();

/// Whether the box rules run the scene. A box's hints go by its sides, a cage's by the chain of its stages.
bool inBox();

/// Holds off the shakes, the horror events and the clown for the rest of the game.
void keepCalm(Playthrough& game);

/// Films a solution, one recording for each of its puzzles. It keeps the game calm, and
/// wherever the scene stands still before a press it lingers there, with the finger shown, for the viewer's sake.
class HintRecorder {
public:
    /// Follows the player from now on.
    explicit HintRecorder(Player& player);
    HintRecorder(const HintRecorder&) = delete;
    ~HintRecorder();

    /// Throws PlayFailure when a puzzle of the box has no recording, or one too long for its timestamps.
    HintBundle bundle() const;

private:
    void begin(int puzzle);
    /// Films from here on, dropping what the take has of this puzzle so far.
    void start();
    /// The camera has come to rest in a close-up.
    void arrive();
    void end();
    void afterStep();
    /// Adds keys for what differs from the last sample. False when nothing does.
    bool sampleScene();
    void sampleFinger();
    /// The inventory, the item that the finger holds, and the screen on which spells are drawn.
    void sampleHands();
    float now() const { return take_->duration; }

    Player& player_;
    std::vector<Ref<SceneObject>> objects_;
    std::vector<Ref<SceneObject>> homes_;
    std::map<int, RecordingCompressed> recordings_;
    /// The one being filmed. Its duration is the clock.
    RecordingCompressed* take_ = nullptr;
    /// The take as it was before the puzzle began, for a start again.
    RecordingCompressed beforeTake_;
    int puzzle_ = 0;
    /// Whether the take holds a press in a close-up, which a new start would lose.
    bool pressedInCloseUp_ = false;
    int steps_ = 0;
    float lastSampleTime_ = 0;
    bool sceneRests_ = false;
    bool fingerWasDown_ = false;
};

}  // namespace hx
