// The horror events that happen before the player's eyes: whispers, dirt on the glass, and a swaying view.

#include <fmt/core.h>

#include "boxgame/BoxCommon.h"
#include "boxgame/BoxSanity.h"
#include "boxgame/BoxStage.h"
#include "boxgame/DirtMask.h"
#include "boxgame/PictureSway.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/PostProcessVolume.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/LevelBase.h"
#include "framework/Localization.h"
#include "game/Game.h"

namespace hx {
namespace {

constexpr std::string_view lineSeparator = "%%%";

// Shares of a fade a second.
constexpr float whisperInSpeed = 0.35f;
// The fade out takes 2 seconds; the fade in above takes about 2.9 for each line.
constexpr float whisperOutSpeed = 0.5f;
constexpr float dirtInSpeed = 4;
// Makes the lens event last 1 / 0.15, or about 6.7 seconds.
constexpr float drunkSpeed = 0.15f;

/// Seconds for which the first line stands alone, and both together.
constexpr std::array whisperPauses{1.5f, 2.5f};
// A check walks through the whole mask, so it is not made each frame. The price is that a clean
// glass may be noticed up to about a second late.
constexpr float secondsBetweenDirtChecks = 1;

// The lens over the course of the event. The x multiplier also bends the pitch, which is true at 0.75.
const Curve sanityDrunkCamIntensity{{{0, 0}, {0.15f, -26}, {0.35f, 62}, {0.55f, -30}, {0.78f, 50}, {1, 0}}};
// The five curves begin and end on the same values, so the lens enters and leaves the event
// without a jump. Keep that when changing their keys.
const Curve sanityDrunkCamMultiplierX{
    {{0, 0.75f}, {0.2f, 0.5f}, {0.42f, 1}, {0.64f, 0.45f}, {0.84f, 0.9f}, {1, 0.75f}}};
const Curve sanityDrunkCamMultiplierY{{{0, 0.75f}, {0.22f, 1}, {0.45f, 0.5f}, {0.68f, 1}, {1, 0.75f}}};
const Curve sanityDrunkCamCenterX{{{0, 0}, {0.3f, 0.4f}, {0.55f, -0.15f}, {0.78f, -0.35f}, {1, 0}}};
const Curve sanityDrunkCamCenterY{{{0, 0}, {0.15f, 0.1f}, {0.38f, -0.3f}, {0.58f, 0.1f}, {0.82f, 0.3f}, {1, 0}}};

std::string trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    // Without this a blank text would pass npos to substr, which throws.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) + 1 - first));
}

/// The second line starts with a line break, which puts it under the first.
std::array<std::string, 2> splitWhisper(std::string_view text) {
    const size_t cut = text.find(lineSeparator);
    // The empty second line still goes through its fade and pause in SanityEventText, so a short
    // whisper stays up as long as a full one.
    if (cut == std::string_view::npos) return {trimmed(text), ""};
    const std::string_view rest = text.substr(cut + lineSeparator.size());
    // Only the first two pieces count: "a%%%b%%%c" gives "a" and a line break with "b". Without a
    // second separator find returns npos, and substr then takes all that is left.
    return {trimmed(text.substr(0, cut)), "\n" + trimmed(rest.substr(0, rest.find(lineSeparator)))};
}

/// Level 1 shows nothing of the text and 0 all of it.
void setLevel(ui::Text* text, float level) {
    // Only the alpha changes, so the text keeps the colour it was given.
    text->color.a = 1 - level;
}

void findLens() {
    // Where several volumes are enabled, the last one in the list supplies the lens.
    for (PostProcessVolume* volume : Game::instance->postProcessVolumes) {
        if (volume && volume->enabled()) BoxSanity::lensDistortion = volume->lensDistortion();
    }
}

void bendLens(LensDistortion& lens, float t) {
    lens.intensity = sanityDrunkCamIntensity.evaluate(t);
    lens.intensityX = sanityDrunkCamMultiplierX.evaluate(t);
    lens.intensityY = sanityDrunkCamMultiplierY.evaluate(t);
    lens.centerX = sanityDrunkCamCenterX.evaluate(t);
    lens.centerY = sanityDrunkCamCenterY.evaluate(t);
}

void setPitch(float pitch) {
    AudioMixer::master()->setFloat("MasterPitch", pitch);
}

/// Puts the pitch right when the routine ends, even if it ends with its scene: the mixer outlives that.
struct PitchLoan {
    ~PitchLoan() { setPitch(1); }
};

}  // namespace

// Shows a random whisper on one side of the view. The two lines fade in one after the other and
// fade out together, and the shared flag is cleared last, when both are empty again.
Routine BoxSanity::SanityEventText() {
    const int number = Random::effects.range(1, sanityTextsLength + 1);
    const auto words = splitWhisper(Localization::lookupInDictionary(fmt::format("SanityText{}", number)));
    const bool left = Random::effects.index(2) == 0;
    const std::array lines{left ? BoxStage::sanityTextL1 : BoxStage::sanityTextR1,
                           left ? BoxStage::sanityTextL2 : BoxStage::sanityTextR2};
    // Both lines are filled and hidden before the first wait, so the second does not show while
    // the first fades in.
    for (size_t line = 0; line < lines.size(); ++line) {
        lines[line]->text = words[line];
        setLevel(lines[line], 1);
    }
    box::playAnyOf(box::sounds().horrorStab, MixerGroup::HX_SFX_HORROR_STABS);

    for (size_t line = 0; line < lines.size(); ++line) {
        for (float t = 0; t < 1; t += whisperInSpeed * Time::deltaTime) {
            setLevel(lines[line], 1 - t);
            co_await nextFrame();
        }
        // The loop stops before t reaches 1, so the final level is set outright.
        setLevel(lines[line], 0);
        co_await waitSeconds(whisperPauses[line]);
    }

    for (float t = 0; t < 1; t += whisperOutSpeed * Time::deltaTime) {
        for (ui::Text* line : lines) setLevel(line, t);
        co_await nextFrame();
    }
    for (ui::Text* line : lines) {
        setLevel(line, 1);
        line->text = "";
    }
    sanityEventPlaying = false;
}

// Covers the view with dirt that the player has to wipe off. There is no time limit: the camera
// stays locked and the event goes on until the mask reports that enough is gone.
Routine BoxSanity::SanityEventDirt() {
    LevelBase::vibrate();
    box::lockCamera();
    Game::UnzoomCamera();
    const Ref<ui::Image> dirt = BoxStage::sanityGrunge;
    const Ref<ui::Image> glass = BoxStage::sanityGrungeMask;
    // A local of the routine, so each event starts with a fully covered mask and keeps it across
    // its waits.
    DirtMask mask;
    glass->object().setActive(true);
    glass->setTexture(mask.texture());

    for (float t = 0; t < 1; t += dirtInSpeed * Time::deltaTime) {
        dirt->color = Color(t);
        co_await nextFrame();
    }

    float lastCheck = Time::now();
    for (bool cleared = false; !cleared;) {
        // An open menu suspends both the wiping and the checks, so drags in the menu do not clean
        // the glass behind it.
        if (!Game::isAnyMenuOpen()) {
            if (Time::now() - lastCheck > secondsBetweenDirtChecks) {
                cleared = mask.isCleared();
                lastCheck = Time::now();
            }
            // Sets the brush down at the press. Otherwise it would travel there from the end of
            // the last stroke and wipe a trail that the player never drew.
            if (Input::pointerWentDown()) mask.putBrush(Input::pointerPosition());
            if (Input::pointerHeld() && mask.wipeTowards(Input::pointerPosition())) {
                // Only notes the time of the last audible stroke; no sound is started here.
                lastDirtRemovalPlaySoundTime = Time::now();
            }
        }
        co_await nextFrame();
    }

    for (float t = 0; t < 1; t += Time::deltaTime) {
        dirt->color = Color(1 - t);
        co_await nextFrame();
    }
    // Hidden only after the remaining dirt has faded out, which takes one second.
    glass->object().setActive(false);
    box::freeCamera();
    sanityEventPlaying = false;
}

// Bends the lens and the master pitch along the curves above. Without a lens, or on low quality,
// it hands over to swayPicture instead.
Routine BoxSanity::SanityEventDrunkCam() {
    findLens();
    box::playAnyOf(box::sounds().drunkCamLowCpu, MixerGroup::HX_SFX_DRUNK_CAM_LOW_CPU);

    if (!lensDistortion || Game::savedQualityLevel() == GraphicsQualityLevel::Low) {
        // Three whole turns either way, so the full roll leaves the camera upright again.
        const float threeTurns = Random::rules.index(2) == 0 ? -3 * 360 : 3 * 360;
        // Runs as a routine of its own while this one returns at once, so the flag may be cleared
        // only in onEnd. Clearing it here would mark the event as over while the picture still
        // sways.
        Game::instance->startRoutine(
            swayPicture({.reach = 0.2f, .seconds = 4, .slowest = 2, .fastest = 6, .roll = threeTurns, .onEnd = [] {
                             sanityEventPlaying = false;
                         }}));
        co_return;
    }

    // Made after the early return, so the swaying variant does not touch the pitch.
    const PitchLoan loan;
    for (float t = 0; t < 1; t += drunkSpeed * Time::deltaTime) {
        bendLens(*lensDistortion, t);
        // The resting multiplier 0.75 gives 0.25 * 2 * 0.4 + 0.8 = 1, the true pitch. The
        // outermost keys, 0.45 and 1, give 0.76 and 1.2.
        setPitch((lensDistortion->intensityX - 0.5f) * 2 * 0.4f + 0.8f);
        co_await nextFrame();
    }
    // The loop stops short of 1, so this puts the lens on its resting values.
    bendLens(*lensDistortion, 1);
    sanityEventPlaying = false;
}

}  // namespace hx
