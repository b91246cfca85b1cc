#pragma once

#include <array>

#include "LevelBase28.h"
#include "framework/level/PointNetworks.h"

namespace hx {

/// The twenty-eighth cage. Box 2's chain of floating cubes follows its leader until the last cube has rested at two
/// depths; the box then turns to its two balls, which roll to the ends of their grooves, and turns back, and one cube
/// drifts out to be taken. Box 3's disc and pieces work once the Unlock spell is cast at its sign. Box 4's three balls
/// go to their rings along a network of two hubs, and the box turns to a second chain of cubes. The cage has no goal
/// beyond these: no gem is taken, no note shown and the door never opens.
class Level28 : public LevelBase28 {
public:
    static void init();
    static void processEvent(InteractionEvent type);

    /// The world depths that box 2's last cube must reach, in turn, and hold for more than `holdTime`.
    static constexpr std::array<float, 2> firstCubesCorrect{-0.499f, -0.455f};
    static constexpr float holdTime = 2;

    /// The heights at which the followers of both chains are held, read from box 2's as the scene loads.
    static inline std::array<float, 3> firstCubesZ{};
    static inline float timeFirstCubeAtEnd = 0;
    static inline bool correctFirstCubes = false;
    static inline int currentFirstNeed = 0;
    static inline ElementList rotatorTakenEmpties;
    static inline PointMap squareSquaresPuzzlePlaces;
    static inline PointMap box4Network;
    static inline ElementList box2TopSliderPath;
    static inline ElementList box2BotSliderPath;

    /// The followers of a chain move toward their leader's place across the box, each at its own height.
    static void moveCubeList(const ElementList& cubes);

private:
    static void processFloatingCubes();
    static void processCubeStage();
    static void processBallStage();
    static void lightCountedMarks();
    static void processReleasedCube();
    static void processRotator();
    static void processBox4();
};

}  // namespace hx
