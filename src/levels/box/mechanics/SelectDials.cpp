/*
 * Lets two buttons work a row of dials, one moving `selected` along and the other turning the dial
 * it points to. Each call reads the solved state first and passes it on as a lock, so a solved
 * puzzle takes no more taps and its lights fade out.
 */
#include "levels/box/mechanics/SelectDials.h"

#include "boxgame/BoxFrame.h"
#include "engine/core/Time.h"
#include "framework/level/DragSounds.h"

namespace hx {
namespace {

constexpr float turnSpeed = 5;
constexpr float fadeSpeed = 2;
constexpr float symbolGlow = 3;

}  // namespace

SelectDials::SelectDials(Setup given)
    : setup(std::move(given)), selectButton({setup.buttons.at(0)}), turnButton({setup.buttons.at(1)}) {
    for (size_t i = 0; i < setup.rotators.size(); ++i) {
        setHotspots(setup.rotators[i], setup.stops[i], {.circular = true});
        setToHotspot(setup.rotators[i], setup.start[i]);
        setup.faces[i]->originalEmissionColor = BoxFrame::MetalDarkHighlightColor;
    }
    glow(setup.faces, setup.faceGlow);
    glow(setup.symbols, symbolGlow);
}

PuzzleState SelectDials::process() {
    const ElementList& dials = setup.rotators;
    const auto state = PuzzleState::counting(dials.size(), [&](int i) { return getHotspot(dials[i]) == 0; });
    for (Element* dial : dials) DragSounds::syncToDraggedSoundElements(dial, dial->current);
    // Wraps from the last dial to the first: with 3 dials, 2 is followed by 0.
    if (selectButton.process(!state.solved)) selected = (selected + 1) % dials.size();
    if (turnButton.process(!state.solved)) turnSelected();
    lightSelected(!state.solved);
    return state;
}

void SelectDials::turnSelected() {
    Element* dial = setup.rotators[selected];
    // Each dial wraps at its own number of stops: one with 4 goes from stop 3 to 0, the solved
    // position.
    play(dial, {.speed = turnSpeed, .target = (getHotspot(dial) + 1) % setup.stops[selected]});
}

void SelectDials::lightSelected(bool on) {
    for (size_t i = 0; i < setup.rotators.size(); ++i) {
        // A change of selection cross-fades, as each light moves towards its goal by at most 2 a
        // second, half a second for the full range.
        const float brightness = on && i == selected ? 1 : 0;
        for (Element* part : {setup.faces[i].get(), setup.symbols[i].get()}) {
            part->current = moveTowards(part->current, brightness, fadeSpeed * Time::deltaTime);
        }
    }
}

}  // namespace hx
