/*
 * Plays the arrival and departure of a note's envelope, one frame per call. The caller runs
 * beginOpening(), then stepOpening() until it returns false, and later beginClosing() and
 * stepClosing() in the same way. Closing uses the home and end positions that beginOpening()
 * stored, so it cannot come first. The closed envelope is one object that is scaled and moved, and
 * the open one is made of separate pieces that take its place.
 */
#include "frontend/NoteLetter.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace hx {
namespace {

HX_SCRIPT(NoteLetter);

// Where the paper heads for, in its own heights above the envelope.
constexpr float paperHigh = 1.75f;
constexpr float paperLow = 0.95f;

}  // namespace

ui::Rect* NoteLetter::piece(std::string_view name) const {
    return object().require<ui::Rect>(name);
}

void NoteLetter::showOpenEnvelope(bool shown) {
    for (const char* name : {"LetterOpenTop", "LetterTop", "LetterTopTop"}) object().require(name)->setActive(shown);
    object().require("LetterClosed")->setActive(!shown);
    if (!shown) object().require("LetterPaper")->setActive(false);
}

void NoteLetter::placeClosedEnvelope(float size, Vec2 position) {
    ui::Rect* closed = piece("LetterClosed");
    // Only once: an envelope that has been closed before is still shrunken.
    if (!originalLetterClosedSize_) originalLetterClosedSize_ = closed->sizeDelta;
    closed->sizeDelta = *originalLetterClosedSize_ * size;
    closed->setScreenPosition(position);
}

// The velocity is kept between calls and carries over from the rise into the descent, so the paper
// turns without a jolt. Half the stage serves as the smoothing time.
void NoteLetter::glidePaper(float heights, float stageTime) {
    ui::Rect* paper = piece("LetterPaper");
    float& y = paper->anchoredPosition.y;
    y = smoothDamp(y, heights * paper->size().y, paperOutVel_, stageTime / 2);
}

void NoteLetter::beginOpening(Vec2 start, Vec2 end) {
    showTimer_ = paperOutVel_ = 0;
    // Home is measured on the open envelope, which is never moved here, as the closed one may
    // still lie where it last went.
    originalNotePosition_ = piece("LetterOpenTop")->screenPosition();
    startNotePosition_ = start == Vec2() ? originalNotePosition_ : start;
    endNotePosition_ = end == Vec2() ? originalNotePosition_ : end;
    showOpenEnvelope(false);
    // Starts at size zero, so that nothing shows before the first step.
    placeClosedEnvelope(0, startNotePosition_);
    piece("LetterPaper")->anchoredPosition.y = 0;
}

bool NoteLetter::stepOpening() {
    const float t = showTimer_ += Time::deltaTime;
    if (t < closedTime) {
        // Growth and travel share one fraction: 0.25 s into a popInTime of 0.5 the envelope has
        // half its size and is halfway home. The cap holds it there until closedTime.
        const float popped = std::min(t / popInTime, 1.0f);
        placeClosedEnvelope(popped, lerp(startNotePosition_, originalNotePosition_, popped));
    } else if (t < openTime) {
        showOpenEnvelope(true);
    } else if (t < paperUpTime) {
        object().require("LetterPaper")->setActive(true);
        glidePaper(paperHigh, paperUpTime - openTime);
    } else if (t < paperDownTime) {
        object().require("LetterTopTop")->setActive(false);
        glidePaper(paperLow, paperDownTime - paperUpTime);
    } else {
        ui::Rect* paper = piece("LetterPaper");
        // Smoothing only nears its goal, so the paper is set to its resting place, exactly one of
        // its heights up.
        paper->anchoredPosition.y = paper->size().y;
        showTimer_ = 0;
        return false;
    }
    return true;
}

void NoteLetter::beginClosing() {
    hideTimer_ = 0;
    showOpenEnvelope(false);
}

bool NoteLetter::stepClosing() {
    hideTimer_ += Time::deltaTime;
    // Leaving before the division also covers a hideTime of zero.
    if (hideTimer_ >= hideTime) return false;
    const float gone = hideTimer_ / hideTime;
    placeClosedEnvelope(1 - gone, lerp(originalNotePosition_, endNotePosition_, gone));
    return true;
}

void NoteLetter::read(const Data& data) {
    data.read("popInTime", popInTime);
    data.read("closedTime", closedTime);
    data.read("openTime", openTime);
    data.read("paperUpTime", paperUpTime);
    data.read("paperDownTime", paperDownTime);
    data.read("hideTime", hideTime);
}

}  // namespace hx
