// The set-up of the fifteenth cage, the table of its stages, and its mechanisms.
#include "levels/cage/level15/Level15.h"

#include <utility>

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "levels/cage/puzzles/Motion.h"

namespace hx {
namespace {

// Speeds and distances of the room, in world units.
constexpr float restsOn = 0.001f;  // a piece that lies this near a marker is on it
constexpr float carriageReach = 0.002f;
constexpr float armReach = 0.01f;  // the joystick counts as on an arm this near its end
constexpr float snakeSpeed = 0.2f;
constexpr float pieceSpeed = 0.2f;
constexpr float letterSpeed = 0.2f;
constexpr float stickReturn = 0.25f;
constexpr float carriageSmoothing = 0.2f;
constexpr int snakeCellCount = 16;

float apart(const Element* a, const Element* b) {
    return distance(LevelBase::getPosition(a), LevelBase::getPosition(b));
}

bool liesOn(const Element* piece, const Element* marker) {
    return apart(piece, marker) <= restsOn;
}

void glideOnUpdate(Element* element, const Element* goal, float speed) {
    if (LevelBase::currentEventType == InteractionEvent::Update)
        Puzzles::glide(element, LevelBase::getPosition(goal), speed);
}

void startFlames(Element* holder) {
    LevelBase::setVisible(holder, true);
    if (auto* flames = holder->gameObject->getInChildren<ParticleSystem>()) flames->play();
}

int rankIn(const ElementList& list, const Element* element) {
    const auto found = std::ranges::find(list, element);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

Level15::Level15() : stages(table(), cageRows()) {
    joystickNetwork[empJoystick_01] = {empJoystick_03};
    joystickNetwork[empJoystick_02] = {empJoystick_03};
    joystickNetwork[empJoystick_03] = {empJoystick_01, empJoystick_02, empJoystick_04, empJoystick_05};
    joystickNetwork[empJoystick_04] = {empJoystick_03};
    joystickNetwork[empJoystick_05] = {empJoystick_03};
    for (int cell = 0; cell < rows * columns; ++cell) {
        cellMarkers[cell / columns][cell % columns] = empMovers_List[cell];
        if (cell < std::ssize(lettersDevice_List)) cells[cell / columns][cell % columns] = lettersDevice_List[cell];
    }
    boards.enable();
}

// The course of the hints: the E, the snake, the F, the labyrinth, the L, the word and the casket, the Fire on the
// casket, and the key. Everything but the crane takes the player's hand from the start.
std::vector<Stage> Level15::table() {
    return {
        {.name = "hintKnob", .each = [this] { processShapeRotators(); }},
        {.name = "letterE", .run = [this] { return processTriangleRotators(); }, .hint = 0},
        {.name = "boards", .each = [this] { processSwap(); }},
        {.name = "labyrinth", .run = [this] { return processTheLabyrinth(); }, .hint = 3},
        {.name = "letterL", .after = {"labyrinth"}, .run = [this] { return processJoystickPuzzle(); }, .hint = 4},
        {.name = "snake", .run = [this] { return processSnakeBox(); }, .hint = 1},
        {.name = "letterF", .run = [this] { return processBurnWoodPuzzle(); }, .hint = 2},
        {.name = "word", .run = [this] { return processLetterPlacement(); }, .hint = 5},
        {.name = "casket", .run = [this] { return processKeyBoxPlace(); }},
        {.name = "casketFire", .run = [this] { return processKeyBoxFire(); }, .hint = 6},
        {.name = "key", .run = [this] { return processKey(); }, .hint = 7},
        {.name = "gem2Lock", .run = [this] { return gem2Lock.processWheel(gem2Door->gameObject->right()); }},
        {.name = "gem3Lock", .each = [this] { processGem3(); }},
    };
}

int Level15::snakeStep(int cell, int step) {
    const int next = cell + step;
    if (next < 1 || next > snakeCellCount) return 0;
    const auto joins = [&](const auto& passage) {
        return (passage[0] == cell && passage[1] == next) || (passage[0] == next && passage[1] == cell);
    };
    return std::ranges::any_of(snakePassages, joins) ? next : 0;
}

// The knob snaps to three stops, and the drum in the hint box follows it.
void Level15::processShapeRotators() const {
    rotate(rotHint, -rotHint->gameObject->up());
    hintRotator->current = rotHint->current;
}

bool Level15::processTriangleRotators() const {
    for (Element* drum : rotatorsLetters_List) rotateFacing(drum, drum->gameObject->forward(), {.radius = 0.05f});
    if (isAtStart(doorE) && !doorE->animating) {
        bool atCode = true;
        for (int drum = 0; drum < std::ssize(rotatorsLetters_List) && atCode; ++drum)
            atCode = isAtHotspot(rotatorsLetters_List[drum], drumCode[drum]);
        if (atCode) {
            play(doorE, {.delay = 0.5f});
            Game::switchZoomCamera(camF);
        }
    }
    if (!pickupE->usable && isAtEnd(doorE, 0.5f)) pickupE->usable = true;
    return checkTakeItem(pickupE, itemE);
}

// The boards glide to their places whatever else happens, so that a board that counts as home a little before it
// lands still comes down on its place.
void Level15::processSwap() {
    if (boards.solved) {
        boards.board.glidePieces();
        return;
    }
    if (!boards.process()) return;
    swapperClick_1->usable = swapperClick_2->usable = false;
    labyrinthPathEnd.insert(labyrinthPathEnd.end(), {empLab_7, empLab_8, empLab_9});
}

// The turntable joins the junction to the first track at its first stop, and to the second at its second.
bool Level15::processTheLabyrinth() const {
    rotateAbove(labRotator);
    const Element* nearest = getClosestElement(sliderLab, empLab_List);
    const Vec3 normal = -sliderLab->gameObject->right();
    const PointListOptions drag{.maxSpeed = 1, .snapSpeed = 0.5f};
    const auto dragAlong = [&](const ElementList& track, bool open) {
        PointListOptions options = drag;
        if (!open) options.taken = {empLab_3};
        dragAlongPointList(sliderLab, track, normal, options);
    };
    if (nearest == empLab_1 || nearest == empLab_2) {
        dragAlong(labyrinthPathStart, isAtHotspot(labRotator, 0));
    } else if (nearest == empLab_3) {
        if (isAtHotspot(labRotator, 0)) {
            dragAlong(labyrinthPathStart, true);
        } else if (isAtHotspot(labRotator, 1)) {
            dragAlong(labyrinthPathEnd, true);
        }
    } else {
        dragAlong(labyrinthPathEnd, isAtHotspot(labRotator, 1));
    }
    if (sliderLab->focused || apart(sliderLab, empLab_9) > restsOn) return false;
    play(boxLab);
    return true;
}

bool Level15::processJoystickPuzzle() {
    driveCarriage();
    takeOrDrop();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (cells[r][c]) glideOnUpdate(cells[r][c], cellMarkers[r][c], pieceSpeed);
        }
    }
    if (carried) glideOnUpdate(carried, empTaker, pieceSpeed);

    if (isAtHotspot(boxLab, 1)) {
        bool home = true;
        for (int c = 0; c < columns && home; ++c)
            home = liesOn(lettersDevice_List[deviceGoal[c] - 1], cellMarkers[rows - 1][c]);
        if (home) play(boxLab, {.target = 0});
    }
    if (hasEnded(boxLab) && isAtHotspot(boxLab, 0)) {
        play(lDoor_1);
        play(lDoor_2);
    }
    if (!letterL->usable && isAtEnd(lDoor_1, 0.5f)) letterL->usable = true;
    return checkTakeItem(letterL, itemL);
}

// A joystick held on an arm moves the carriage a cell each time that it arrives, up to the edge.
void Level15::driveCarriage() {
    if (joystick1->focused) {
        dragAlongPointNetwork(joystick1, joystickNetwork, joystick1->gameObject->right(),
                              {.maxSpeed = 1, .snapSpeed = 0});
    } else {
        glideOnUpdate(joystick1, empJoystick_03, stickReturn);
    }
    if (apart(letterTaker, cellMarkers[row][column]) <= carriageReach) {
        const Element* arm = getClosestElement(joystick1, empJoystick_List, {.minimumDistance = armReach});
        if (arm == empJoystick_01) column = std::max(column - 1, 0);
        if (arm == empJoystick_02) row = std::max(row - 1, 0);
        if (arm == empJoystick_04) column = std::min(column + 1, columns - 1);
        if (arm == empJoystick_05) row = std::min(row + 1, rows - 1);
    }
    if (currentEventType == InteractionEvent::Update) {
        setPosition(letterTaker, smoothDamp(getPosition(letterTaker), getPosition(cellMarkers[row][column]),
                                            carriageVelocity, carriageSmoothing));
    }
}

// The button acts on the cell that the carriage is bound for, whether or not it has arrived.
void Level15::takeOrDrop() {
    if (pressed(buttonTake) && isAtStart(buttonTake)) play(buttonTake);
    if (!hasEnded(buttonTake) || !isAtEnd(buttonTake)) return;
    play(buttonTake, {.target = 0});
    Ref<Element>& cell = cells[row][column];
    if (!cell && carried) {
        cell = std::exchange(carried, {});
        cell->gameObject->setParent(cellMarkers[row][column]->gameObject.get(), Keep::WorldPose);
    } else if (cell && !carried) {
        carried = std::exchange(cell, {});
        carried->gameObject->setParent(empTaker->gameObject.get(), Keep::WorldPose);
    }
}

bool Level15::processSnakeBox() {
    for (int button = 0; button < std::ssize(snakeButton_List); ++button) {
        Element* press = snakeButton_List[button];
        if (pressed(press) && isAtStart(press)) play(press);
        if (!hasEnded(press) || !isAtEnd(press)) continue;
        play(press, {.target = 0});
        const Element* cell = getClosestElement(snakeMover, empSnakes_List, {.minimumDistance = restsOn});
        if (!cell) continue;
        if (const int next = snakeStep(rankIn(empSnakes_List, cell) + 1, snakeSteps[button]))
            snakeTarget = empSnakes_List[next - 1];
    }
    glideOnUpdate(snakeMover, snakeTarget, snakeSpeed);
    if (!liesOn(snakeMover, empSnakes_16)) return false;
    play(snakeBox);
    return true;
}

bool Level15::processBurnWoodPuzzle() const {
    updateWandTarget(itemWand, castFire1Zoom);
    if (checkSpell(castFire1Zoom, GestureType::Fire)) {
        setVisible(magicHint, false);
        castFire1Zoom->usable = false;
        play(burnWood1);
        clearWandTarget();
        startFlames(empFire1);
        letterF->usable = true;
    }
    if (!letterF->usable && isAtEnd(burnWood1)) letterF->usable = true;
    return checkTakeItem(letterF, itemF);
}

// The word's board hands out the casket once the word stands in it, until the casket is taken.
bool Level15::processLetterPlacement() {
    if (!letterPlacementSolved && placeLetters()) {
        play(letterPlacer);
        letterPlacementSolved = true;
    }
    if (!letterPlacementSolved) return false;
    if (!keyBoxPickup->usable && isAtEnd(letterPlacer, 0.25f)) keyBoxPickup->usable = true;
    return checkTakeItem(keyBoxPickup, itemKeyBox);
}

// A letter let go over a free slot drops in over it and slides down into it; a tap on a full slot gives its letter
// back, though not in the event in which it came.
bool Level15::placeLetters() {
    for (int slot = 0; slot < std::ssize(placedLetters); ++slot) {
        Element* place = letterEndPlace_List[slot];
        bool placed = false;
        for (int letter = 0; letter < std::ssize(letterItems); ++letter) {
            if (placedLetters[slot] || !checkItemPlaced(letterItems[letter], place)) continue;
            Element* piece = letterElements[letter];
            placedLetters[slot] = piece;
            setVisible(piece, true);
            SceneObject& object = *piece->gameObject;
            const SceneObject& entry = *letterEntries[slot]->gameObject;
            object.setParent(letterEntries[slot]->gameObject.get(), Keep::WorldPose);
            object.setPosition(entry.position());
            object.setRotation(entry.rotation());
            piece->usable = false;
            placed = true;
        }
        if (!placed && placedLetters[slot] && pressed(place)) {
            Element* piece = placedLetters[slot];
            takeItem(piece, letterItems[rankIn(ElementList(letterElements.begin(), letterElements.end()), piece)]);
            placedLetters[slot] = {};
        }
    }
    for (int slot = 0; slot < std::ssize(placedLetters); ++slot) {
        if (placedLetters[slot]) glideOnUpdate(placedLetters[slot], letterSeats[slot], letterSpeed);
    }
    if (!isAtStart(letterPlacer)) return false;
    for (int slot = 0; slot < std::ssize(word); ++slot) {
        const int letter = static_cast<int>(std::string_view("ALEF").find(word[slot]));
        Element* piece = letterElements[letter];
        if (!piece->visible || !liesOn(piece, letterSeats[slot])) return false;
    }
    return true;
}

bool Level15::processKeyBoxPlace() const {
    if (checkItemPlaced(itemKeyBox, placeKeyBoxZoom)) {
        placeKeyBoxZoom->usable = false;
        setVisible(keyBoxBack, true);
        play(keyBoxBack);
    }
    if (!hasEnded(keyBoxBack)) return false;
    setVisible(hintMagic2, true);
    play(hintMagic2, {.speed = 2});
    return true;
}

bool Level15::processKeyBoxFire() const {
    updateWandTarget(itemWand, castFire2Zoom);
    if (!checkSpell(castFire2Zoom, GestureType::Fire)) return false;
    castFire2Zoom->usable = false;
    setVisible(hintMagic2, false);
    clearWandTarget();
    play(keyBurn);
    startFlames(empFire2);
    return true;
}

bool Level15::processKey() const {
    if (!Key->usable && isAtEnd(keyBurn, 0.25f)) Key->usable = true;
    return checkTakeItem(Key, itemKey);
}

// The third gem's shutter follows its knob, also while the knob plays on by itself once let go past its limit.
void Level15::processGem3() const {
    rotateAbove(gem3Rotator, {.speed = -1});
    gem3Lock.process();
}

HX_LEVEL(Level15)

}  // namespace hx
