// The set-up of the twentieth cage, the table of its stages, and its turning box, slot box, plinths and key box.
#include "levels/cage/level20/Level20.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

// Tracks given as rows of two point numbers (from 1) over a list of points; every point is in the map, also one that
// no track reaches.
template <class Rows>
PointMap networkOfLinks(const ElementList& points, const Rows& links) {
    PointMap network;
    for (Element* point : points) network[point];
    for (const auto& link : links) {
        Element* one = points[link[0] - 1];
        Element* other = points[link[1] - 1];
        network[one].push_back(other);
        network[other].push_back(one);
    }
    return network;
}

size_t rankOf(const ElementList& list, const Element* element) {
    return static_cast<size_t>(std::ranges::find(list, element) - list.begin());
}

// A list of points with one more, in the order of their numbers.
ElementList joinedInOrder(const ElementList& neighbours, Element* added) {
    ElementList joined = neighbours;
    joined.push_back(added);
    std::ranges::sort(joined, {}, [](const Ref<Element>& point) { return rankOf(LevelBase20::empBoards_List, point); });
    return joined;
}

Vec3 outOf(const Element* part) {
    return -part->gameObject->right();
}

}  // namespace

Level20::Level20()
    : stages(table(), cageRows()),
      dragonNetwork(networkOfLinks(empDracoGraf_List, dragonLinks)),
      rotatorNetworkBase(slotTracksNetwork()),
      rotatorNetwork(rebuildRotatorNetwork(rotatorNetworkBase)) {
    glowSquarePuzzleCurrent = 0;
    for (size_t k = 0; k < dracoGraf_List.size(); ++k) {
        dracoGraf_List[k]->gameObject->setPosition(empDracoGraf_List[dragonStarts[k] - 1]->gameObject->position());
    }
}

// The hints follow the chain: star 1 from the slot box, then naga's half moon, the turning box's front and back, gela's
// half moon, the key box's doors and its drums.
std::vector<Stage> Level20::table() {
    return {
        {.name = "boxFront", .run = [this] { return processBoxFront(); }, .hint = 2},
        // Each button's glow follows its press, whatever the box is doing.
        {.name = "buttonGlows",
         .each =
             [] {
                 for (size_t k = 0; k < buttonsP2_List.size(); ++k)
                     buttonsP2Glow_List[k]->current = buttonsP2_List[k]->current;
             }},
        {.name = "boxBack", .after = {"boxFront"}, .run = [this] { return processBoxBack(); }, .hint = 3},
        {.name = "keyBoxBolts", .each = [this] { processKeyBoxBolts(); }},
        {.name = "magicDoor",
         .run = [this] { return processMagicDoor(); },
         .plays = {bigDoors_1, bigDoors_2},
         .hint = 5},
        {.name = "keyHold",
         .after = {"magicDoor"},
         .run = [] { return hasEnded(bigDoors_1); },
         .usable = {castIceClick, keyCombClick_1, keyCombClick_2, keyCombClick_3, keyCombClick_4}},
        // The frost draws the drums' code; the rules do not ask for it.
        {.name = "frost", .after = {"keyHold"}, .run = [this] { return frost.process() == SpellToggle::Cast::Back; }},
        {.name = "keyCode",
         .after = {"keyHold"},
         .run = [this] { return keyDrums.process(); },
         .unusable = keyComb_List,
         .plays = {keyHolder},
         .hint = 6},
        {.name = "key", .after = {"keyCode"}, .run = [] { return takeBehind(keyHolder, Key, itemKey); }},
        {.name = "plinths", .run = [this] { return processPlinths(); }},
        {.name = "nagaLock",
         .run = [this] { return nagaDrums.process() && isAtStart(nagaDoor); },
         .unusable = nagaRots_List,
         .plays = {nagaDoor}},
        {.name = "gelaLock",
         .run = [this] { return gelaDrums.process() && isAtStart(gelaDoor); },
         .unusable = gelaRots_List,
         .plays = {gelaDoor}},
        {.name = "sis1",
         .after = {"nagaLock"},
         .run = [] { return takeBehind(nagaDoor, pickupSis1, itemSis1); },
         .hint = 1},
        {.name = "sis2",
         .after = {"gelaLock"},
         .run = [] { return takeBehind(gelaDoor, pickupSis2, itemSis2); },
         .hint = 4},
        {.name = "slots", .run = [this] { return processSlots(); }, .plays = {buttons4Holder}},
        {.name = "star1", .after = {"slots"}, .run = [this] { return processStar1(); }, .hint = 0},
        {.name = "gem1"},
        {.name = "gem2Ice", .run = [this] { return gem2Lock.processIce(); }},
        {.name = "gem2"},
        {.name = "gem3Box", .run = [this] { return gem3Lock.processHalfTurn(); }},
        {.name = "gem3"},
        {.name = "secretNote"},
    };
}

PointMap Level20::slotTracksNetwork() {
    return networkOfLinks(empBoards_List, slotTracks);
}

int Level20::nextInOrder(int progress, int number) {
    const bool next =
        progress >= 0 && progress < static_cast<int>(buttonOrder.size()) && buttonOrder[progress] == number;
    return next ? progress + 1 : 0;
}

// A press sends back the buttons that are in, and each arrival lights its own symbol alone.
bool Level20::processBoxFront() {
    for (Element* button : buttonsP2_List) {
        if (!pressed(button) || !isAtStart(button)) continue;
        for (Element* other : buttonsP2_List) {
            if (isAtEnd(other)) play(other, {.target = 0});
        }
        play(button);
    }
    for (size_t k = 0; k < buttonsP2_List.size(); ++k) {
        if (!hasEnded(buttonsP2_List[k]) || !isAtEnd(buttonsP2_List[k])) continue;
        for (size_t s = 0; s < symbolsOn_List.size(); ++s)
            play(symbolsOn_List[s], {.speed = 4, .target = s == k ? 0 : 1});
        glowSquarePuzzleCurrent = nextInOrder(glowSquarePuzzleCurrent, static_cast<int>(k) + 1);
    }
    const int last = buttonOrder.back() - 1;
    if (glowSquarePuzzleCurrent != static_cast<int>(buttonOrder.size()) || !isAtStart(symbolsOn_List[last]))
        return false;
    play(p2BoxRotate, {.delay = 0.5f});
    for (Element* button : buttonsP2_List) play(button, {.delay = 0.5f, .target = 0});
    for (Element* symbol : symbolsOn_List) play(symbol, {.speed = 4, .delay = 0.5f, .target = 1});
    return true;
}

// The pieces slide over the board's free points; all on their cells open the doors on star 2.
bool Level20::processBoxBack() {
    ElementList taken;
    for (Element* piece : dracoGraf_List) {
        if (Element* point = getClosestElement(piece, dragonNetwork.keys(), {.minimumDistance = 0.001f})) {
            taken.push_back(point);
        }
    }
    for (Element* piece : dracoGraf_List) {
        dragAlongPointNetwork(piece, dragonNetwork, outOf(piece), {.taken = taken, .maxSpeed = 1, .snapSpeed = 0.1f});
    }
    bool home = true;
    for (size_t k = 0; k < dracoGraf_List.size(); ++k) {
        const Vec3 at = dracoGraf_List[k]->gameObject->position();
        home = home && distance(at, empDracoGraf_List[k + 1]->gameObject->position()) < 0.001f;
    }
    if (home && isAtStart(star2Doors_1) && !star2Doors_1->animating) {
        playAll(star2Doors_List);
        setUsable(dracoGraf_List, false);
    }
    return takeBehind(star2Doors_1, star2Pickup, itemStar2);
}

PointMap Level20::rebuildRotatorNetwork(const PointMap& base) {
    PointMap network = base;
    const auto stopOf = [](int point) { return getHotspot(rotatingSlots_List[slotOfPoint[point - 1] - 1]); };
    for (const auto& bridge : slotBridges) {
        if (stopOf(bridge[0]) != bridge[1] || stopOf(bridge[2]) != bridge[3]) continue;
        Element* one = empBoards_List[bridge[0] - 1];
        Element* other = empBoards_List[bridge[2] - 1];
        network[one] = joinedInOrder(base.neighbours(one), other);
        network[other] = joinedInOrder(base.neighbours(other), one);
    }
    return network;
}

// A press lifts the slot on its carrier, turns it on by a stop and sets it down again; the tracks are read anew once it
// is down.
void Level20::processSlot(size_t slot) {
    Element* button = buttonsP1_List[slot];
    Element* carrier = empRotatingSLots_List[slot];
    Element* disc = rotatingSlots_List[slot];
    if (pressed(button)) play(button, {.canPlaySameAudio = true});
    if (hasEnded(button) && isAtEnd(button)) {
        play(button, {.target = 0, .supressAudio = true});
        play(carrier, {.speed = 3});
    }
    if (hasEnded(carrier) && isAtEnd(carrier)) play(disc, {.target = (getHotspot(disc) + 1) % 4});
    if (hasEnded(disc)) play(carrier, {.speed = 3, .target = 0});
    if (hasEnded(carrier) && isAtStart(carrier)) rotatorNetwork = rebuildRotatorNetwork(rotatorNetworkBase);
}

bool Level20::processSlots() {
    for (size_t slot = 0; slot < rotatingSlots_List.size(); ++slot) processSlot(slot);
    const bool down = std::ranges::all_of(empRotatingSLots_List, [](Element* carrier) { return isAtStart(carrier); });
    if (down) {
        dragAlongPointNetwork(sliderP1, rotatorNetwork, outOf(sliderP1), {.maxSpeed = 1, .snapSpeed = 0.1f});
    } else {
        sliderP1->focused = false;
    }
    if (sliderP1->focused) return false;
    return getClosestElement(sliderP1, rotatorNetwork.keys(), {.minimumDistance = 0.001f}) ==
           empBoards_List[slotGoal - 1];
}

bool Level20::processStar1() {
    if (hasEnded(buttons4Holder)) star1Slider->usable = true;
    dragLinear(star1Slider);
    for (Element* door : star1Doors_List) door->current = star1Slider->current;
    animateToEnd(star1Slider, 0.5f);
    return takeBehind(star1Doors_1, star1Pickup, itemStar1);
}

// Either star sits on either plinth. Turning the top lights the glow, which fades by a quarter a second.
void Level20::processPlinth(Element* place, Element* placed, Element* top, Element* glow) {
    if (checkItemPlaced(itemStar1, place) || checkItemPlaced(itemStar2, place)) {
        play(placed);
        setVisible(placed, true);
        place->usable = false;
    }
    if (hasEnded(placed)) top->usable = true;
    if (currentEventType == InteractionEvent::Update) offset(glow, -0.25f * Time::deltaTime);
    const float before = top->current;
    rotateAbove(top, {.speed = -1});
    float turned = top->current - before;
    // A turn across the seam of the circle counts the short way.
    if (std::abs(turned) > 0.5f) turned -= std::copysign(1.0f, turned);
    offset(glow, 0.75f * std::abs(turned));
}

bool Level20::processPlinths() {
    processPlinth(star1Place, star1Placed, star1Static, gelaGlow);
    processPlinth(star2Place, star2Placed, star2Static, nagaGlow);
    return !pickupSis1->visible && !pickupSis2->visible;
}

// The half moons set in the holder draw back the bolts, each of which frees the slider that it pins.
void Level20::processKeyBoxBolts() {
    const Element* places[] = {sisPlaceHere_1, sisPlaceHere_2};
    Element* placedItems[] = {sis1Placed, sis2Placed};
    for (size_t k = 0; k < 2; ++k) {
        Element* place = sisPlaceHere_List[k];
        if (checkItemPlaced(itemSis1, places[k]) || checkItemPlaced(itemSis2, places[k])) {
            setVisible(placedItems[k], true);
            play(placedItems[k]);
            place->usable = false;
        }
        if (hasEnded(placedItems[k])) play(unHiders_List[k]);
    }
    const auto free = [](Element* slider, const Element* bolt) {
        if (!slider->usable && isAtStart(slider) && isAtEnd(bolt, 0.5f)) slider->usable = true;
    };
    free(slidersUnhiders_2, unHiders_1);
    free(slidersUnhiders_1, unHiders_2);
    for (Element* slider : {slidersUnhiders_1.get(), slidersUnhiders_2.get()}) {
        dragLinear(slider);
        animateToEnd(slider, 0.5f);
    }
}

bool Level20::processMagicDoor() {
    return isAtStart(bigDoors_1) && isAtEnd(slidersUnhiders_1) && isAtEnd(slidersUnhiders_2);
}

HX_LEVEL(Level20)

}  // namespace hx
