#pragma once

#include <array>

#include "LevelBase8.h"
#include "levels/cage/frame/CageLevel.h"
#include "levels/cage/frame/NetworkSliders.h"

namespace hx {

/// The eighth cage. Two knobs called up by the Reveal spell and a slider open the cube box; seven owls slid home on
/// a board of nine nests open the owl box, whose four dials give the second cube. Turned on the stand, the cubes show
/// the faces that open the third box, and then, all three, the key's door.
class Level8 : public CageLevel<Level8, LevelBase8Mechanisms> {
public:
    enum class CubeFace { Empty = 0, Half = 1, Full = 2, Lines = 3 };

    Level8();

    /// The face that cube `cube` (0 to 2) shows on a stand whose knob is at `stop`, round the four stops.
    static CubeFace faceOf(int cube, int stop);
    /// Whether the cubes on the stand's slots `first` onward show `code`, each knob at rest on its stop.
    bool showsCode(int first, std::span<const int> code) const;

    CageStages stages{table(), cageRows(), sceneStages};

private:
    std::vector<Stage> table();

    // The steps of the stages. Those that answer tell whether their stage is done.
    bool processCubeBox();
    bool processOwlSliders();
    bool processOwlDials();
    void processStand();
    bool processThirdBox();
    bool processKeyDoor();

    PointMap hootNetwork = networkOf(owlTracks);
    NetworkSliders owls{owlSlider_List, {.normal = NetworkSliderOptions::Normal::Left}};
};

}  // namespace hx
