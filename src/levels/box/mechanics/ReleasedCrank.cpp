/*
 * Springs the crank's parts out and, while the shaft is fully out, passes the crank to
 * `HexcrateUtils`.
 */
#include "levels/box/mechanics/ReleasedCrank.h"

#include "boxgame/HexcrateUtils.h"

namespace hx {
namespace {

constexpr float springSpeed = 2;

}  // namespace

ReleasedCrank::ReleasedCrank(Setup given) : setup(std::move(given)) {
    setHotspots(setup.crank, 2, {.snapSpeed = 1});
}

void ReleasedCrank::process(bool letOut) const {
    Element* shaft = setup.parts.front();
    // Needs the shaft at its start, so a `letOut` that stays true does not replay the parts.
    if (letOut && isAtStart(shaft)) {
        for (Element* part : setup.parts) play(part, {.speed = springSpeed});
    }
    if (isAtEnd(shaft)) HexcrateUtils::HandleUpdate(setup.crank, setup.fill, setup.overview, setup.lid, setup.camera);
}

}  // namespace hx
