#pragma once

#include <utility>
#include <vector>

#include "LevelBase6.h"
#include "levels/cage/frame/CageLevel.h"

namespace hx {

class Light;

/// The sixth cage. A coin box gives a moon; the moon, set in the niche that the Reveal spell opens, gives two coins;
/// the coins are the eyes of an owl, whose head turns over and whose box turns round to the key. The crown on a hidden
/// door answers to the King's sign, and the lights go down while the player looks at it.
class Level6 : public CageLevel<Level6, LevelBase6Mechanisms> {
public:
    CageStages stages{table(), cageRows(), sceneStages};
    /// The secret's close-up ranks after the whole cage.
    std::vector<ZoomPair> viewsAfterWholeCage{{hiddenItemZoom, camSecret}};

private:
    std::vector<Stage> table();

    // The steps of the stages. Those that answer tell whether their stage is done.
    bool processCoinBox();
    bool processSeal();
    bool processCoins();
    bool processEyes();
    bool processHeadTurn();
    bool processHeadReturn();
    bool processOwlSliders();
    /// The lights go down to a third in the secret's close-up, and come back outside it.
    void processLights();
    static std::vector<std::pair<Light*, float>> litLights();

    /// Every light that shone when the cage was set up, with its strength then.
    std::vector<std::pair<Light*, float>> lights = litLights();
};

}  // namespace hx
