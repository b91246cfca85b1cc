#pragma once

#include "LevelBase10.h"
#include "levels/cage/frame/CageLevel.h"
#include "levels/cage/frame/NetworkSliders.h"

namespace hx {

/// The tenth cage. A lever frees the cylinder; two knobs that the Reveal spell calls up turn the small cubes of the
/// cube box home, which gives the blue diamond and the pyramid piece. Built on the third box, the pyramid's turntable
/// carries three sliders to their sides for the red diamond; the box then turns over to a labyrinth, whose sliders give
/// the green one. Each diamond set on the diamond box opens a door on a letter ring, to be set to the letter that the
/// spinner lights; with all three set, the box turns round to the key.
class Level10 : public CageLevel<Level10, LevelBase10> {
public:
    /// The note can be taken as soon as a touch reaches it.
    static constexpr CageOptions options{.locksNote = false};

    Level10();

    /// The labyrinth's tracks.
    static PointMap labyrinthNetwork() { return networkOf(labyrinthTracks); }
    /// The pyramid's points: the turntable's point is joined to the one side that it faces at its nearest stop.
    static PointMap pyramidNetwork(int turntableStop);
    /// A small cube is home when its arrow points at its star, either side of the seam.
    static bool isAtStartCircular(const Element* cube) { return cube->current <= 0.01f || cube->current >= 0.99f; }

    /// The small cube that the second knob turns: the one that the big cube has brought to the top, chosen again only
    /// while the second knob rests on a stop, so that a cube is never left between two quarters.
    int selectedCube() const { return selected; }

    CageStages stages;

private:
    std::vector<Stage> table();

    // The steps of the stages. Those that answer tell whether their stage is done.
    bool processRotatorsLever() const;
    bool processSpells() const;
    void processCubeRotators();
    bool processBlueAndPyramid() const;
    bool processPyramidPieces() const;
    bool processCylinder() const;
    bool processPyramid();
    bool processLabirinth();
    bool processDiamonds();
    bool processGem2Lever() const;
    bool processGem3Door() const;

    int selected = 0;
    float lastFrameBigRotatorCurrent = 0;
    NetworkSliders pyramidSliders{pyrSlider_List, {.drag = {.maxSpeed = infinity, .snapSpeed = 1}}};
    NetworkSliders labyrinthSliders{sliderList, {.drag = {.maxSpeed = infinity, .snapSpeed = 1}}};
    PointMap labyrinth = labyrinthNetwork();
};

}  // namespace hx
