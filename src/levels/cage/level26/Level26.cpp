// The set-up of the twenty-sixth cage, the table of its stages, its gear boxes and its maze of five boards.
#include "levels/cage/level26/Level26.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Collider.h"
#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

// The test is strict, so a single turn of exactly 0.2 makes no step and 0.21 makes one.
constexpr float stepTurn = 0.2f;     ///< The turn of a rotator that makes one step.
// A circular rotator that passes from 0.95 to 0.05 shows a change of 0.9 although the hand moved
// it only a little; changes like that are dropped.
constexpr float wrappedTurn = 0.5f;  ///< A change this large is a rotator wrapping round, not a turn.
constexpr float cellCollider = 0.1f;

// Copies the fixed arrays into vectors, so that boards of different sizes share one type and each
// has cells of its own to change when a door opens or a blocker is set.
template <size_t Rows, size_t Length>
std::vector<std::vector<int>> gridOf(const std::array<std::array<int, Length>, Rows>& rows) {
    std::vector<std::vector<int>> grid;
    for (const auto& row : rows) grid.emplace_back(row.begin(), row.end());
    return grid;
}

// The four numbers keep the order in which the board's constructor reads them: entry row, entry
// column, exit row, exit column.
std::array<int, 4> endsOf(const std::array<int, 4>& ends) {
    return ends;
}

/// The five boards as the scene lays them out: their tiles, cell points, entry and exit, and rotators.
std::array<Level26::Board, 5> mazeBoards() {
    using B = LevelBase26;
    // The order here is the board index used by currentBoardIndex and moveTo, so the stages that
    // name boards[0] to boards[4] depend on it.
    return {Level26::Board(gridOf(B::tiles1), B::cells1, endsOf(B::ends1), B::rotators1, B::colliders[0]),
            Level26::Board(gridOf(B::tiles2), B::cells2, endsOf(B::ends2), B::rotators2, B::colliders[1]),
            Level26::Board(gridOf(B::tiles3), B::cells3, endsOf(B::ends3), B::rotators3, B::colliders[2]),
            Level26::Board(gridOf(B::tiles4), B::cells4, endsOf(B::ends4), B::rotators4, B::colliders[3]),
            Level26::Board(gridOf(B::tiles5), B::cells5, endsOf(B::ends5), B::rotators5, B::colliders[4])};
}

bool standsStill(const Element* part) {
    return !part->animating;
}

}  // namespace

// The rotator list must hold at least three entries, since at() throws on a shorter one: the
// left-right rotator, the up-down one, which may be null, and the part whose rotation the piece
// copies.
Level26::Board::Board(std::vector<std::vector<int>> tiles, std::vector<ElementList> points, std::array<int, 4> inAndOut,
                      ElementList rotators, bool addColliders)
    : board(std::move(tiles)),
      empties(std::move(points)),
      inX(inAndOut[0]),
      inY(inAndOut[1]),
      outX(inAndOut[2]),
      outY(inAndOut[3]),
      leftRight(rotators.at(0)),
      upDown(rotators.at(1)),
      up(rotators.at(2)) {
    // Only boards flagged in the scene data get colliders on their cell points; a cell without a
    // point is a null entry and is passed over.
    if (!addColliders) return;
    for (const ElementList& row : empties) {
        for (Element* point : row) {
            if (point) point->gameObject->add<Collider>()->size = Vec3(cellCollider);
        }
    }
}

// The lambdas of table() only capture this, so building the table reads no board; the boards are
// looked up when a stage runs.
Level26::Level26() : stages(table(), cageRows(), sceneStages), boards(mazeBoards()) {
    for (Element* dissolved : {Bridge.get(), RotatorsCtrl_7.get()}) dissolveAll(dissolved);
    gear4Empties = gearPoints;
    // The parents are recorded before play starts, because processGearBox puts the gears back
    // under them once all are in place.
    for (Element* gear : GearsBoxOne_List) gear4Parents.push_back(gear->gameObject->parent());
    for (Element* rotator : {RotatorsCtrl_0, RotatorsCtrl_1, RotatorsCtrl_2, RotatorsCtrl_3}) rotator->circular = true;
    // The piece's place is kept as a row and column on the current board, and starts at the first
    // board's entry.
    playerX = boards[0].inX;
    playerY = boards[0].inY;
    boardGem = mainCage->gameObject->find("boardGem");
}

// What each stage waits for and its rank in the hints are in the scene.
std::vector<Stage> Level26::table() {
    // The hint tests read what the steps leave behind, such as a box that has moved, a spell
    // target no longer usable, or the Door bit gone from a barrier cell.
    return {
        {.name = "box1",
         .each = [this] { processFirstBox(); },
         .hintTest = [] { return Box1->current > 0 || Box1->animating; }},
        {.name = "gearBox", .each = [this] { processGearBox(); }, .hintTest = [] { return Box2->current > 0; }},
        {.name = "firstBoard", .each = [this] { processFirstBoard(); }, .hintTest = [] { return !SpellHint->usable; }},
        {.name = "firstBridge",
         .each = [this] { processFirstConnect(); },
         .hintTest = [this] { return currentBoardIndex > 0 || !castSpell_1->usable; }},
        {.name = "thirdBoard",
         .each = [this] { processThirdBoard(); },
         .hintTest = [this] { return !(boards[2].board[barrierCells[0][0]][barrierCells[0][1]] & Door); }},
        {.name = "secondBridge", .each = [this] { processSecondConnect(); }},
        {.name = "fifthBoard",
         .each = [this] { processFourthBox(); },
         .hintTest = [this] { return didFinalCameraSwitch; }},
        {.name = "gem1"},
        {.name = "gem2",
         .each =
             [this] {
                 gem2Lock.processHinge(GemDoors2->gameObject->forward(), {.radius = 0.1f, .speed = 1});
                 cage.takeGem(2);
             }},
        {.name = "gem3"},
        {.name = "secretNote"},
        {.name = "blocker", .each = [this] { processBoxBlocker(); }},
    };
}

// Box 1: the gear set on its place and pushed home with the second one; the handle turns both through, and the box
// opens on the blocker piece.
void Level26::processFirstBox() {
    // The gear used here is the item that processGearBox hands out, so box 2 has to be solved
    // before this box can open.
    if (checkItemPlaced(itemGear, GearPlaceArea)) {
        setVisible(GearPlace, true);
        play(GearPlace);
    }
    // Runs once, because changing to clip 1 makes its own test fail. GearPlace goes through three
    // clips: 0 sets it in, 1 is the push and 2 the turning.
    if (isAtEnd(GearPlace) && isClip(GearPlace, 0)) {
        setAnimationClip(GearPlace, 1);
        setVisible(GearPlaceArea, false, false);
        playAll({BoxOneDoors_0, BoxOneDoors_1});
        play(rotOne, {.delay = 0.5f});
    }
    startWorking(rotOne, {.circular = true});

    // Each is pushed along its push clip only: the turning clips give no line to follow.
    if (isClip(GearPlace, 1)) dragLinear(GearPlace);
    // Gear1 has no placing clip, so its numbers are one lower than those of GearPlace: 0 is the
    // push and 1 the turning.
    if (isClip(Gear1, 0)) dragLinear(Gear1);

    // The gears follow the handle only while it is held. The reading has to be taken before rotate
    // changes it, since the difference is what moves the gears.
    if (rotOne->focused) {
        const float before = rotOne->current;
        rotate(rotOne, rotOne->gameObject->forward(), {.radius = 0.1f, .speed = -1});
        const float turned = before - rotOne->current;
        if (isAtEnd(Gear1) && isClip(Gear1, 0)) setAnimationClip(Gear1, 1);
        if (isAtEnd(GearPlace) && isClip(GearPlace, 1)) setAnimationClip(GearPlace, 2);
        // On a wrap the gears rest for one event instead of leaping back: a handle going from 0.98
        // to 0.02 gives 0.96, which becomes 0.
        const float step = std::abs(turned) > wrappedTurn ? 0 : turned;
        if (isClip(Gear1, 1)) offset(Gear1, step);
        if (isClip(GearPlace, 2)) offset(GearPlace, step);
        // Both gears must have reached the end of their turning clips and be let go. The tests on
        // Box1 keep the opening from being started again once it is under way.
        if (isAtEnd(GearPlace) && isClip(GearPlace, 2) && isAtEnd(Gear1) && isClip(Gear1, 1) && isAtStart(Box1) &&
            standsStill(Box1) && !Gear1->focused && !GearPlace->focused) {
            play(Box1, {.delay = 0.5f});
            playerSliderPickup->usable = true;
            Gear1->usable = GearPlace->usable = false;
        }
    }

    // A tap on the blocker piece takes it back from a board as well as from the box.
    if (checkTakeItem(playerSliderPickup, itemSlider)) freeBlockerCell();
}

// Box 2's gears, each slid between its two points: once all four rest on their goals they turn, the sliding doors
// open and the gear behind them can be taken, which turns the box round to the first board.
void Level26::processGearBox() {
    // processFirstBoard opens with the opposite of this test, so the gears and the first board do
    // not answer at the same time.
    if (!isAtStart(Box2, 0.5f)) return;
    bool placed = true;
    for (size_t i = 0; i < GearsBoxOne_List.size(); ++i) {
        Element* gear = GearsBoxOne_List[i];
        const ElementList& points = gear4Empties[i];
        if (gear->focused) dragAlongPointList(gear, points, gear->gameObject->up());
        // Point 1 of each pair is the goal. A gear still in the hand does not count, even when it
        // is nearest to its goal.
        placed = placed && getClosestElement(gear, points) == points[1] && !gear->focused;
    }
    Element* first = GearsBoxOne_List[0];
    // The first gear stands for all four: as soon as the offsets below move it from its start,
    // this block no longer applies.
    if (placed && standsStill(first) && isAtStart(first)) {
        for (size_t j = 0; j < GearsBoxOne_List.size(); ++j) {
            Element* gear = GearsBoxOne_List[j];
            gear->circular = true;
            gear->gameObject->setParent(gear4Parents[j]);
            gear->usable = false;
            setAnimationClip(gear, 1);
        }
    }
    // Time is added on Update alone; other events would count the same frame's deltaTime again.
    if (currentEventType == InteractionEvent::Update) {
        for (Element* gear : GearsBoxOne_List) {
            // A gear that is no longer usable is one that has been locked in place, so the flag
            // also marks which gears turn.
            if (!gear->usable) offset(gear, Time::deltaTime);
        }
        if (!first->usable) {
            timeGear4Rotating += Time::deltaTime;
            // The doors wait until the gears have turned for more than a second, and the gear
            // behind them cannot be taken before that.
            if (timeGear4Rotating > 1 && standsStill(BoxOneSliderDoors_0) && isAtStart(BoxOneSliderDoors_0)) {
                playAll({BoxOneSliderDoors_0, BoxOneSliderDoors_1});
                GearPickup->usable = true;
            }
        }
    }
    if (checkTakeItem(GearPickup, itemGear)) play(Box2, {.delay = 0.5f});
}

void Level26::processFirstBoard() {
    if (isAtStart(Box2, 0.5f)) return;
    if (isAtEnd(Box2) && isAtStart(RotatorsCtrl_6) && standsStill(RotatorsCtrl_6) && isClip(RotatorsCtrl_6, 0)) {
        play(RotatorsCtrl_6);
    }
    if (startWorking(RotatorsCtrl_6, {.circular = true, .usable = true})) {
        stop(RotatorsCtrl_6);
        RotatorsCtrl_5->circular = true;
    }
    // Only the board that bears the piece reads its rotators, since all boards share one piece and
    // one count of the turn.
    if (currentBoardIndex != 0) return;

    // The way out stays shut until the bridge is at its start, where the Reveal cast in
    // processFirstConnect sends it.
    if (processSliderInput(boards[0]) == BoardOutState::GoForward && isAtStart(Bridge)) {
        moveTo(1, boards[1].inX, boards[1].inY, CamConnect1);
    }
    // The first arrival at the exit shows the spell that brings the bridge.
    if (standsOn(boards[0].outX, boards[0].outY) && SpellHint->usable) {
        // Clearing the flag makes this happen once and also lets processFirstConnect accept the
        // Reveal spell.
        SpellHint->usable = false;
        play(SpellHint);
        Game::switchZoomCamera(CamConnect1);
    }
}

void Level26::processFirstConnect() {
    dissolveAll(Bridge);
    if (isClip(RotatorsCtrl_7, 0)) dissolveAll(RotatorsCtrl_7);
    if (!SpellHint->usable) {
        updateWandTarget(itemWand, castSpell_1);
        if (checkSpell(castSpell_1, GestureType::Reveal)) {
            play(SpellHint, {.target = 0});
            castSpell_1->usable = false;
            play(Bridge, {.target = 0});
            play(RotatorsCtrl_7, {.target = 0});
            clearWandTarget();
            // No camera is named, so the piece changes boards while the view stays where it is.
            moveTo(1, boards[1].inX, boards[1].inY);
        }
        startWorking(RotatorsCtrl_7, {.endsAtStart = true, .circular = true});
    }
    // The second board takes no turns until its rotator has gone over to clip 1.
    if (currentBoardIndex != 1 || !isClip(RotatorsCtrl_7, 1)) return;
    switch (processSliderInput(boards[1])) {
        // Going on enters the next board at its entry, while going back enters the one before at
        // its exit, so the path joins up both ways.
        case BoardOutState::GoForward: moveTo(2, boards[2].inX, boards[2].inY, CamBox_3); break;
        case BoardOutState::GoBack: moveTo(0, boards[0].outX, boards[0].outY, CamBox_1); break;
        case BoardOutState::Stay: break;
    }
}

void Level26::processThirdBoard() {
    Board& third = boards[2];
    if (currentBoardIndex == 2) {
        switch (processSliderInput(third)) {
            case BoardOutState::GoForward: moveTo(3, boards[3].inX, boards[3].inY, CamConnect2); break;
            case BoardOutState::GoBack: moveTo(1, boards[1].outX, boards[1].outY, CamConnect1); break;
            case BoardOutState::Stay: break;
        }
        // The board is tested again because the switch may just have moved the piece away.
        // Reaching this cell plays the piece to its end, the state that tryStep needs to open a
        // door.
        if (currentBoardIndex == 2 && standsOn(chargeCell[0], chargeCell[1]) && isAtStart(playerSlide) &&
            standsStill(playerSlide)) {
            play(playerSlide);
        }
    }

    // Force tilts the board one way, and the next cast after the tilt has ended the other way.
    updateWandTarget(itemWand, castSpell_2);
    // The tilt also moves the piece, but only if it is on this board. With the rotator at its
    // start, a piece in row 4 with rows 3 and 2 empty and row 1 not comes to rest in row 2.
    if (checkSpell(castSpell_2, GestureType::Force)) {
        const bool towardsLower = isAtStart(RotatorsCtrl_4);
        play(RotatorsCtrl_4, {.speed = 2, .target = towardsLower ? 1 : 0});
        clearWandTarget();
        if (currentBoardIndex == 2) playerX = getFirstEmptyUpDown(third, towardsLower);
    }
    // Runs whichever board the piece is on, so that the barrier keeps moving while its door is
    // shut.
    processBarrier(third, barrierCells[0], PathBlock1);
}

void Level26::processSecondConnect() {
    if (currentBoardIndex != 3) return;
    switch (processSliderInput(boards[3])) {
        case BoardOutState::GoForward: moveTo(4, boards[4].inX, boards[4].inY, CamBox_2); break;
        case BoardOutState::GoBack: moveTo(2, boards[2].outX, boards[2].outY, CamBox_3); break;
        case BoardOutState::Stay: break;
    }
}

void Level26::processFourthBox() {
    Board& fifth = boards[4];
    if (currentBoardIndex == 4) {
        // Tested before the input is read, so a step onto the gem's cell takes effect at the next
        // event. The flag keeps the view from being pulled back each time the piece returns.
        if (standsOn(gemCell[0], gemCell[1]) && !didGem3Switch) {
            Game::switchZoomCamera(camGem3);
            play(gem3Door, {.delay = 1});
            gem3->usable = true;
            if (boardGem) boardGem->setActive(false);
            didGem3Switch = true;
        }
        // Nothing lies beyond the fifth board, so only going back is handled; its exit is met by
        // standing on it, below.
        if (processSliderInput(fifth) == BoardOutState::GoBack) {
            moveTo(3, boards[3].outX, boards[3].outY, CamConnect2);
        }
        if (currentBoardIndex == 4 && standsOn(fifth.outX, fifth.outY) && !didFinalCameraSwitch) {
            Game::switchZoomCamera(CamKey);
            play(KeyDoors, {.delay = 0.75f});
            Key->usable = true;
            didFinalCameraSwitch = true;
        }
    }
    processBarrier(fifth, barrierCells[1], PathBlock2);
    processBarrier(fifth, barrierCells[2], PathBlock3);
    checkTakeItem(Key, itemKey);
}

// While the cell has its Door bit the barrier sways; once tryStep has cleared the bit, the barrier
// plays to its end and stays there.
void Level26::processBarrier(const Board& board, std::array<int, 2> cell, Element* barrier) {
    if (board.board[cell[0]][cell[1]] & Door) {
        animateBoardDoors(barrier);
    } else if (standsStill(barrier) && !isAtEnd(barrier)) {
        play(barrier);
    }
}

// Turns the current board's rotators into steps of the piece and reports when it leaves by the
// entry or exit. Left and right change the column y, up and down the row x. The caller must act on
// the result with moveTo, as nothing here changes the board.
Level26::BoardOutState Level26::processSliderInput(Board& board) {
    SceneObject& piece = *playerSlide->gameObject;
    piece.setRotation(board.up->gameObject->rotation());

    if (board.leftRight->focused) {
        const float before = board.leftRight->current;
        rotateAbove(board.leftRight, {.speed = -1});
        const float turned = before - board.leftRight->current;
        // Small turns add up until they make a step: readings of 0.10, 0.18 and 0.33 give -0.08
        // and then -0.23, which moves the piece to column y + 1 and starts the count afresh.
        if (std::abs(turned) < wrappedTurn) focusedRotatorOffset += turned;
        if (std::abs(focusedRotatorOffset) > stepTurn) {
            const int y = focusedRotatorOffset < 0 ? playerY + 1 : playerY - 1;
            // The piece leaves only from the exit cell past the last column, or from the entry
            // cell before column 0. At any other edge the turn is used up without a step.
            if (y >= board.length() && standsOn(board.outX, board.outY)) return BoardOutState::GoForward;
            if (y < 0 && standsOn(board.inX, board.inY)) return BoardOutState::GoBack;
            if (y >= 0 && y < board.length()) tryStep(board, playerX, y);
            focusedRotatorOffset = 0;
        }
    }
    // A board may have no up-down rotator. RotatorsCtrl_2 is turned with the opposite sign to the
    // others.
    if (board.upDown && board.upDown->focused) {
        const float before = board.upDown->current;
        rotateAbove(board.upDown, {.speed = board.upDown == RotatorsCtrl_2.get() ? 1.0f : -1.0f});
        const float turned = before - board.upDown->current;
        if (std::abs(turned) < wrappedTurn) focusedRotatorOffset += turned;
        if (std::abs(focusedRotatorOffset) > stepTurn) {
            const int x = focusedRotatorOffset > 0 ? playerX + 1 : playerX - 1;
            if (x >= 0 && x < board.rows()) tryStep(board, x, playerY);
            focusedRotatorOffset = 0;
        }
    }

    // The cell changes at once and the piece glides after it, by at most deltaTime per event, or
    // one unit a second. The cell it stands in must therefore have a point.
    const Vec3 goal = board.empties[playerX][playerY]->gameObject->position();
    piece.setPosition(moveTowards(piece.position(), goal, Time::deltaTime));
    // Letting go drops an unfinished turn, so two short turns of 0.15 in separate grabs do not add
    // up to a step.
    if (currentEventType == InteractionEvent::Up) focusedRotatorOffset = 0;
    return BoardOutState::Stay;
}

// Enters an empty cell. A door is opened only by a piece at the end of its clip, which uses that
// state up; the piece stays where it is and needs another step to go in. A blocker stops it.
void Level26::tryStep(Board& board, int x, int y) {
    int& cell = board.board[x][y];
    if (cell == Empty) {
        playerX = x;
        playerY = y;
    } else if ((cell & Door) && isAtEnd(playerSlide)) {
        cell &= ~Door;
        play(playerSlide, {.target = 0});
    }
}

// Goes on through empty cells and stops before the first that is not, or at the board's edge; if
// the nearest one is taken, the result is the present row. Here up means towards row 0.
int Level26::getFirstEmptyUpDown(const Board& board, bool up) const {
    int x = playerX;
    if (up) {
        while (x - 1 >= 0 && board.board[x - 1][playerY] == Empty) --x;
    } else {
        while (x + 1 < board.rows() && board.board[x + 1][playerY] == Empty) ++x;
    }
    return x;
}

void Level26::animateBoardDoors(Element* element) {
    // Sways between 0.05 and 0.25: the sine adds nothing at 0 and 0.2 at its peak.
    element->current = std::abs(std::sin(Time::now() * 0.7f) * 0.2f) + 0.05f;
}

// Board, row and column have to change together, since a cell means nothing without its board. The
// piece itself is not moved here; it glides over when the new board's input is next processed.
void Level26::moveTo(int boardIndex, int x, int y, Element* camera) {
    currentBoardIndex = boardIndex;
    playerX = x;
    playerY = y;
    if (camera) Game::switchZoomCamera(camera);
}

// Does nothing when no blocker is set. The pointer must point into boards, as its distance from
// the first gives the index; only the Blocker bit is cleared, which leaves the cell empty as it
// was.
void Level26::freeBlockerCell() {
    if (!blockerBoard) return;
    boards[blockerBoard - boards.data()].board[blockerX][blockerY] &= ~Blocker;
    blockerBoard = nullptr;
}

void Level26::processBoxBlocker() {
    // The cell's point may catch the tap in place of the piece lying on it, so a release there
    // also takes the blocker back.
    if (currentEventType == InteractionEvent::Up && blockerBoard &&
        blockerBoard->empties[blockerX][blockerY]->focused &&
        takeItem(playerSliderPickup, itemSlider, {.emptyHanded = true, .playSound = true})) {
        freeBlockerCell();
    }
    // The blocker can be set on the first three boards only.
    for (int index : {0, 1, 2}) processBoxBlocker(boards[index]);
}

void Level26::processBoxBlocker(Board& board) {
    if (currentEventType != InteractionEvent::Up) return;
    for (int x = 0; x < board.rows(); ++x) {
        for (int y = 0; y < board.length(); ++y) {
            Element* point = board.empties[x][y];
            // Only an empty cell with a point, where the piece does not stand, can take the
            // blocker, so doors and walls are never covered.
            if (!point || board.board[x][y] != Empty || standsOn(x, y)) continue;
            if (!checkItemPlaced(itemSlider, point)) continue;
            SceneObject& blocker = *playerSliderPickup->gameObject;
            blocker.setPosition(point->gameObject->position());
            blocker.setRotation(board.up->gameObject->rotation());
            setVisible(playerSliderPickup, true);
            // The bit makes the cell count as taken, both for steps and for the slide after a
            // tilt, so a blocker can stop the piece partway on the third board.
            board.board[x][y] |= Blocker;
            blockerBoard = &board;
            blockerX = x;
            blockerY = y;
            // There is one blocker, so the search ends with the first cell that takes it.
            return;
        }
    }
}

HX_LEVEL(Level26)

}  // namespace hx
