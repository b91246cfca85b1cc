#pragma once

#include <vector>

#include "LevelBase24.h"
#include "levels/cage/frame/CageLevel.h"
#include "levels/cage/frame/GemLock.h"

namespace hx {

/// The twenty-fourth cage, of counting devices. Two beads on the coin abacus's starred seats turn two boxes round to
/// two coins. The first coin opens the doors over the Force areas, with which the diamonds of the diamond abacus are
/// pushed on and taken back; beads at the right end of the math abacus and the pushed diamonds, as the two boxes'
/// rules want them, open the boxes on a square and a circle. The circle opens the number box, whose tiles go into the
/// columns that its plaque wants and free the first rotator; the square opens the big abacus, whose beads make the
/// total that Reveal lights and free the second. Both rotators turned in their sockets raise the key holder and open it
/// on the key.
class Level24 : public CageLevel<Level24, LevelBase24> {
public:
    Level24();

    CageStages stages;

    /// The slot network of the number box for the rows' present stops.
    static PointMap rebuildSliderNetwork();

    /// The total that the big abacus's resting beads make now.
    int abacusTotal() const { return total; }
    int diamonds() const { return diamondAbacusNum; }

private:
    std::vector<Stage> table();

    // The steps of the stages, run on every event.
    void processAbacus2();
    void processMathAbacus();
    void processNumberSlider();
    void processAddAbacus();
    void processRotators();

    /// Drags the beads of a rod, and leaves in `abacusTaken` the points on which a bead rests.
    void processRod(const ElementList& beads, const ElementList& points, bool upNormal);
    /// How many points from the rod's far end hold a resting bead, up to the first that does not.
    int farEndCount(const ElementList& points) const;
    static void glowOn(Element* bead, Element* point, Element* glow, const ElementList& points);

    bool keyHolderSolved = false;
    bool revealSolved = false;
    bool squarePickupSolved = false;
    bool abacus2Solved = false;
    bool mathAbacusSolved = false;
    bool numberSliderSolved = false;
    bool addAbacusSolved = false;
    bool rotatorsSolved = false;
    int numOfPickupCoins = 0;
    ElementList abacusTaken;
    PointMap numberSlidersMap;
    ElementList numberSlidersTaken;
    int diamondAbacusNum = 0;
    int total = 0;

    GemLock gem2Lock{.control = gem2Door, .gem = gem2, .limit = 0.4f};
    GemLock gem3Lock{.control = gem3Click, .gem = gem3, .door = gem3Door};
};

}  // namespace hx
