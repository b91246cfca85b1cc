#pragma once

#include <fmt/format.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "framework/GestureType.h"

// All that a solution is given: a player who can point, press the back key and wait, and who sees what a person sees:
// where things are on the screen, how they stand and how they are lit, and the clues that the level drew on them. A
// solution includes this header and its level's parts header (`LevelBase52Parts.h`, the names of the objects), and
// nothing else; the build refuses any other include. It learns its answers from what it sees, so that a clue drawn
// wrong fails its level's solve.

namespace hx {

class Player;

namespace play {

using hx::GestureType;
using hx::Vec2;
using hx::Vec3;

/// An object of the level, by its name: "p3Tile4", or {"p3Tile", 4}.
class Part {
public:
    Part(std::string_view name) : name_(name) {}
    Part(const char* name) : name_(name) {}
    Part(const std::string& name) : name_(name) {}
    Part(std::string_view family, int number) : name_(std::string(family) + std::to_string(number)) {}

    const std::string& name() const { return name_; }

private:
    std::string name_;
};

/// What the eye tells of an object at this moment.
struct Seen {
    /// Drawn, and on the screen. An object that is not tells nothing else.
    bool shown = false;
    /// How far it stands along its motion, or how brightly it is lit, from 0 to 1.
    float pose = 0;
    /// Where its middle is on the screen.
    Vec2 pixel{0};
};

/// A symbol, numeral or mark that the level drew on an object.
struct Drawn {
    /// "symbol" for a character, else what the scene calls the mark: "mark", "pips", "target", "wall", "piece"...
    std::string kind;
    /// The character, or the number as written; a wall names its two cells.
    std::string value;
    /// Where it is on the screen now.
    Vec2 pixel{0};
    /// A character's height, as drawn.
    float size = 0;
    /// The name of the object that bears it: the one asked about, or one that it carries.
    std::string on;
    /// How far it is from the eye: of the marks round a drum, the nearest faces the player.
    float distance = 0;

    /// The value as a number; throws PlayFailure when it is none.
    float number() const;
};

/// A swipe of a rolling tile, and what it does to the tile's face, by exclusive or: 2 turns it to its other face, 1
/// upside down.
struct Roll {
    char swipe;
    int turn;
};

/// A person at the screen, as a solution sees it. Each move waits until the game lets the player move, and a move
/// that fails throws PlayFailure with what stood in the way.
class Player {
public:
    explicit Player(hx::Player& player) : player_(player) {}

    // The course of a level.

    /// The moves that solve one puzzle, which are also its hint. In a box it first goes to the puzzle's side (0, 1, 2
    /// and 3 on A, D, C and B), and afterwards waits until the puzzle's shard flies home.
    void puzzle(int number, const std::function<void()>& moves);
    /// Takes the plate if it is still there, winds the crank (on a table by its grip, seen under the finger half way
    /// round) and watches the ending. A box without a crank opens by itself once its shards are home.
    void openBox();
    /// Watches the box open that the other player's crank or something else opens, and its ending, until the curtain
    /// falls.
    void watchOpening();
    /// Watches the ending of a box that something else than its crank has opened, once it has been seen to begin,
    /// until the curtain falls.
    void watchEnding();
    /// Marks a moment of which `--shots` takes a picture.
    void look(std::string_view label);
    /// Runs moves under a name, which a failure among them carries.
    void step(std::string_view name, const std::function<void()>& moves);
    void wait(float seconds);
    /// Throws PlayFailure, naming `what` it waited for, when the time runs out.
    void waitUntil(std::string_view what, const std::function<bool()>& condition, float timeout = 20);
    /// Gives up, with the reason.
    [[noreturn]] void fail(std::string_view why) const;

    // What the player sees.

    Seen see(Part part) const;
    /// What the level drew on the object and on what it carries, in the order in which it was drawn, less what is not
    /// shown or lies off the screen.
    std::vector<Drawn> drawn(Part part) const;
    /// Those of one kind.
    std::vector<Drawn> drawn(Part part, std::string_view kind) const;
    /// Those of one kind that are drawn on the object itself and not on what it carries, left to right as the screen
    /// shows them.
    std::vector<Drawn> drawnLeftToRight(Part part, std::string_view kind) const;
    /// A numbered list drawn on the object: the symbol nearest to each numeral, in the order of the numerals.
    std::vector<std::string> numberedList(Part part) const;
    /// The cell of each point on a board of three by three, row by row from the top left, from where the points lie on
    /// the screen; every row and every column must hold one of them.
    std::vector<int> cellsOnBoard(const std::vector<Vec2>& pixels) const;
    /// The first of the parts that bears the symbol. Throws PlayFailure when none does.
    std::string_view bearerOf(std::span<const std::string_view> parts, std::string_view symbol) const;
    Vec2 screenSize() const;
    /// The text of an interface object on show ("Screen/Name"), or nothing.
    std::optional<std::string> shownText(std::string_view widget) const;
    bool isShown(std::string_view widget) const;

    // The camera.

    /// Backs out and orbits as far as needed, and taps the zoom area.
    void zoomTo(Part area);
    /// Backs out and turns the view until the zoom area's side is in front, without zooming in: the way from one
    /// side to the next, as a player sees it.
    void orbitToward(Part area);

    // The table.

    /// The level stands on the simulated table, and the player walks round it.
    bool isOnTable() const;
    /// Walks round the table until the part faces the device.
    void walkToFace(Part part);
    /// Steps to the usual distance from what stands on the table, from nearer or further.
    void stepNear();
    /// Pinches once, and so steps a little nearer to what stands on the table.
    void stepNearer();
    void backOut();
    void waitForCamera();
    /// Waits until the camera that the level itself has taken to a view of its own comes to rest, and stays there
    /// instead of going back to the last close-up, as a player does whose buttons the level has put away.
    void stayInView();
    /// Waits while the clown, a horror event or the intro keeps the player away, and returns to the close-up.
    void waitUntilFree();

    // Parts.

    void tap(Part part);
    /// With no pause after it, for when time runs.
    void tapQuickly(Part part);
    void tapEach(std::initializer_list<Part> parts);
    /// Members of a numbered family.
    void tapEach(std::string_view family, std::span<const int> numbers);
    void tapEach(std::string_view family, std::initializer_list<int> numbers) { tapEach(family, std::span(numbers)); }
    /// Taps both and waits while they change places.
    void swap(Part first, Part second);
    /// Puts the finger on the part and leaves it there, until `release`.
    void grab(Part part);
    void release();
    void hold(Part part, float seconds);
    /// Lets go when it is time, or when the part slips from the finger.
    void holdUntil(Part part, const std::function<bool()>& isTime);
    /// One swipe for each of the letters L, R, U and D, each followed by the pause.
    void swipe(std::string_view directions, float pause = 0.6f);
    /// Drags a part along the line of its motion to the value, and holds it there until it is time to let go.
    void pullAndHold(Part part, float value, const std::function<bool()>& isTime, float timeout = 20);
    /// Rubs the finger to and fro over the part until `isEnough`, then keeps it still there until it is time to let
    /// go, as a grip is worked open and held.
    void rubAndHold(Part part, const std::function<bool()>& isEnough, const std::function<bool()>& isTime,
                    float timeout = 60);
    /// Drags a part along the line of its motion until it stands at that value.
    void slide(Part part, float value) { slideThrough(part, {value}); }
    void slideThrough(Part part, std::initializer_list<float> values);
    /// Slides the part without waiting for what moves beside it, as a part that must meet a moving one is slid.
    void slideAmongMoving(Part part, float value);
    /// Circles the finger around a dial. A circular part goes the short way.
    void turnTo(Part part, float value);
    void turnBy(Part part, float change);
    /// Rolls a wheel that is seen edge-on, by strokes along a direction of the screen.
    void roll(Part part, float value, Vec2 direction = {0, 1});
    /// Circles the grabbed part blindly: clockwise turns, in that time.
    void circle(Part part, float turns, float seconds);
    /// Spins a wheel clockwise, and lets go at that speed.
    void flick(Part part, float turnsPerSecond);
    /// Drags the part over these others, one after the other.
    void dragThrough(Part part, std::initializer_list<Part> stations);
    void dragThrough(Part part, std::span<const Part> stations);
    /// Swaps tiles that show pieces of a picture until piece k lies in place k, counting the places that the tiles
    /// take on the screen row by row from the top left.
    void assemble(std::span<const std::string_view> tiles);
    /// Reads a sign whose rows have a dot for each of the buttons, from left to right on the screen: the dots of row k
    /// are drawn as the clues `press` and `skip` with the number k. Row by row from the first, taps the buttons of the
    /// `press` dots, waits, and looks once after the first row.
    void pressRowsOfSign(std::span<const std::string_view> buttons, Part sign, std::string_view firstLook);
    /// Taps each cell of a grid until it shows the face that the sign shows in its place. Of `tiles`, cell c has c,
    /// c + cells and so on, of which one shows at a time and a tap shows the next; sign and cells are matched by their
    /// places on the screen, row by row.
    void matchCells(Part sign, std::span<const std::string_view> tiles, size_t cells);
    /// Finds by trying the order in which cards are to be turned up, those that are up when it begins being given: a
    /// right card shows its tick and stays up; a wrong one shows its cross, and then all but the given ones turn back,
    /// so that the cards found so far are turned again before the next try. Answers the order found, without the given
    /// cards.
    std::vector<int> findTurnOrder(std::span<const std::string_view> cards, std::span<const std::string_view> ticks,
                                   std::span<const std::string_view> crosses);
    /// A door that sprung levers pump open and that sinks back by itself, and behind it buttons to be pressed in the
    /// order of the symbols on the sign, from left to right. Each lever's knob rests at the top of its slot and is
    /// pulled down through the slot's middle to its foot; they are pumped until the door stands open, and again
    /// whenever it has sunk too far. Looks once the door first stands open.
    void pumpAndPress(std::span<const std::string_view> levers, std::span<const std::string_view> slots, Part door,
                      std::span<const std::string_view> buttons, Part sign);
    /// A needle that climbs a stop a second while the button is held and runs back once it is let go; each release
    /// counts the stop under its point. On the dial's face the stops are numbered I to IV, and beside each numeral a
    /// die shows how often the needle is to be let go there. Looks after the first release.
    void releaseOnStops(Part face, Part needle, Part button);
    /// Holds the button while the beacon's beam goes round once and notes the lamps that flash, then answers each
    /// lamp in turn, a flash with one button and a dark lamp with the other. Looks before the answer.
    void answerBeacon(Part button, Part beam, std::span<const std::string_view> lamps, Part onFlash, Part onDark);

    /// Draws a figure in one stroke, button by button: each path joins the two buttons by which its ends (`end` clues)
    /// are drawn, and lights as the stroke goes along it. Where the paths do not light as planned (the stroke was
    /// taken to start elsewhere, or a press put all out) it plans again from what is lit.
    void strokeThrough(std::span<const std::string_view> buttons, std::span<const std::string_view> paths);

    /// Walks the figure of a maze over every lamp as often as its bulbs show, and last onto the star. The maze bears
    /// the walls (`wall` clues that name two cells, counted row by row), the bulbs and the star; `places` are where the
    /// figure stands on each cell.
    void lightEveryCap(Part maze, std::span<const std::string_view> places, Part figure);

    /// Walks the figure of a chase past chasers that step once for each of its steps: each cell bears the numbers of
    /// the steps after which a chaser stands on it, or its round is drawn as numbered arrows with a skull in their
    /// middles, and a step must not meet one, before or after. Where the maze shows a star the figure is walked to it;
    /// else it outlasts the chasers' rounds.
    void outrunChasers(Part maze, std::span<const std::string_view> places, Part figure,
                       std::span<const std::string_view> chasers);

    /// Repeats a code of cards: each press of the first button lights one bulb, and the sign on the face beside it
    /// names a card; once no bulb lights, the cards show their fronts, and the buttons under the named fronts are
    /// pressed in that order. Buttons, bulbs and faces go together, the first button's first and then the fronts';
    /// `card` is one of the cards, which shows its front at rest.
    void repeatBulbCode(std::span<const std::string_view> buttons, std::span<const std::string_view> bulbs,
                        std::span<const std::string_view> faces, size_t cards, Part card);

    /// Dials that one button picks in turn, the picked one's face lighting up, and that the other turns on by a stop:
    /// each is turned until it stands as it was drawn, with its mark up under the frame's.
    void standDialsUp(Part pick, Part turn, std::span<const std::string_view> faces,
                      std::span<const std::string_view> rotators);

    /// Turns face-down tiles two at a time and remembers their faces, until every pair stays up. A tile's face is the
    /// sign that it shows up; its back bears a question mark.
    void matchPairs(std::span<const std::string_view> tiles);

    /// Lands a rolling tile, as it comes out beside the spawner again and again, on every marked cell of the frame as
    /// the mark shows (`face` clues, counted as `Roll` counts), each swipe turning it as `rolls` says. `tiles` stand
    /// one on each cell.
    void landRollingTiles(Part frame, std::span<const std::string_view> tiles, Part spawner,
                          std::span<const Roll> rolls);

    /// Finds by trying the stop of each valve that raises the gauge most: turns it to each of its stops in turn,
    /// watches the gauge, and leaves it on the highest reading; until the side's light leaps up all the way.
    void tuneByGauge(std::span<const std::string_view> valves, int stops, Part gauge, Part light);

    /// Finds by trying the stops of a lever at which a lamp lights: rests the lever on each of its stops in turn, from
    /// the first, and presses the button wherever the lamp lights, until it goes out.
    void clearLitStops(Part lever, int stops, Part lamp, Part button);

    /// Tiles on a board, of which a swipe moves one and all that it has come to touch: swipes them until they cover
    /// every marked cell of the frame (`target` clues). The tiles in play bear a `block` clue, and the one that the
    /// swipes move a `steered` clue on its arrows; `tiles` stand one on each cell at rest, row by row.
    void gatherOverMarks(Part frame, std::span<const std::string_view> tiles);

    /// Slides the figure of a maze, which goes on until a wall or the edge stops it, to the star, over none of the
    /// traps
    /// (`trap` clues) that swallow it.
    void slideToStar(Part maze, std::span<const std::string_view> places, Part figure);

    /// Slides the figure of a maze, which goes on until a wall or the edge stops it and lights each cell that it
    /// enters, until every cell is lit.
    void lightBySlides(Part maze, std::span<const std::string_view> places, Part figure);

    /// Taps the tiles of a frame with one gap, each sliding into the gap beside it, until the piece of the picture on
    /// each (`piece` clues) lies in its place, counting the places row by row from the top left. `tiles` are the tiles
    /// and the gap.
    void slideTilesHome(std::span<const std::string_view> tiles);

    /// Waits until the part, and the box, stand still.
    void waitUntilStill(Part part);
    /// Waits until the part has played: for it to start, unless it is at its end, and then for it to stop.
    void watch(Part part);
    /// Plays the course that HX_COURSE gives for the scene, as a person does: watches the killers, sets off when the
    /// way is clear, and lets go at the next resting place.
    void runCourse(std::string_view scene);

    // The finger itself, in pixels from the bottom left.

    void draw(std::span<const Vec2> pixels, float seconds);
    void fingerGlide(Vec2 pixel, float seconds);
    Vec2 fingerPosition() const;

    // Cages.

    /// Waits until the thing is free, and taps it into the inventory.
    void take(Part pickup);
    /// Carries an item from its slot and lets it go over the place.
    void useItem(Part item, Part place);
    /// Carries an item from its slot and lets it go over that point of the screen.
    void useItemAt(Part item, Vec2 pixel);
    /// Uses the wand on the target, draws the spell by hand and waits for its effect.
    void castSpell(Part target, GestureType spell);
    /// The same with a figure that the level shows, from corner to corner: about -0.25 to 0.25 round the middle of the
    /// screen, with y up.
    void castSpell(Part target, std::span<const Vec2> figure);
    /// Draws the spell by hand on the screen for spells that the wand, already let go on its target, has called up,
    /// and waits for its effect.
    void drawSpell(GestureType spell);
    /// Waits for the notice of a new spell, and dismisses it.
    void learnSpell();
    /// Drags a slider of a network from point to point, and fails where it does not follow.
    void lead(Part slider, const std::vector<Part>& points);
    void lead(Part slider, std::string_view family, std::initializer_list<int> numbers);
    /// Goes round the cage to the gem if need be, taps it and waits until it has landed. Skips one that is gone.
    void takeGem(Part gem);
    /// A gem behind a door: the close-up of `view`, a look at the gem, its door opened by `open`, and once `opening`
    /// has come to rest, the gem taken.
    void takeGem(Part view, Part gem, Part opening, const std::function<void()>& open);
    /// Takes the secret note, if it is still there, and closes it again.
    void readNote();
    /// The figure that numbered marks draw, from mark 1 on in the order of their numbers, in the measure that
    /// `castSpell` takes; a closed one goes back to mark 1 at its end. Fails where fewer than three are seen.
    std::vector<Vec2> figureOf(std::vector<Drawn> corners, bool closed);
    /// Takes a secret ingredient, unless it was taken in an earlier play, and waits for the banner that gives it.
    void takeIngredient(Part ingredient);
    /// The secret of a cage whose hidden door draws its figure by numbered corners: the figure cast on the door's
    /// spell area from its close-up, `opening` watched to rest, and the ingredient taken.
    void takeSecretIngredient(Part ingredient, Part opening, bool closedFigure);
    /// Turns the key in the door and watches the ending.
    void openCage();

    // The interface. An object is given by name, or as "Screen/Name".

    /// Waits until the object can be reached, and taps it.
    void press(std::string_view widget);
    void pressBackKey();

private:
    hx::Player& player_;
};

using Solution = void (*)(Player&);
bool registerSolution(std::string scene, Solution solution);
bool registerIngredientsFound(std::string scene);

/// Where a player of a two-player box sits. `Alone` is one player at a box that one player can finish; `Leader` and
/// `Partner` are the two players of one game, each at their own device. The two wait for each other only through what
/// they see.
enum class Seat { Alone, Leader, Partner };
/// One solution for both players of a two-player box, which says by the seat who does what.
using DuoSolution = void (*)(Player&, Seat);
bool registerDuoSolution(std::string scene, DuoSolution solution);
/// A scene that by design never ends: it is won once the box holds every one of its puzzles finished.
bool registerEndless(std::string scene);

/// A tracker's course, which a tracker's button drives past killers: the elements beside the tracker, or on a carrier
/// beside it, that have "Killer" in their names.
struct CoursePlan {
    const char* button;
    const char* tracker;
    /// Places between 0 and 1 that no killer reaches. The stretch behind each rest that a tracker slides over while the
    /// player waits there must be as safe as the rest.
    std::vector<float> rests;
};
bool registerCourse(std::string scene, CoursePlan plan);

/// Swipes (L, R, U, D) over a board of cells, `columns` to a row and numbered row by row from the top left, that go
/// from `start` and arrive at each cell as often as `arrivals` asks, all of them and no more; `walled` tells where a
/// wall parts two neighbours; a walk that is to end on `end` arrives there last. Nothing when no such walk exists.
std::optional<std::string> walkArrivals(int columns, int start, std::vector<int> arrivals,
                                        const std::function<bool(int from, int to)>& walled = {}, int end = -1);

/// The swipe from a place on the screen to its neighbour beside, above or below it. Pixels count upwards.
std::string swipeToward(Vec2 from, Vec2 to);

/// The fewest swipes that land a rolling tile on every marked cell, one string for each landing. `wanted` holds the
/// face of each cell's mark (-1 for none); the tile comes out at `entry` with face 0, and again after each landing; a
/// landed cell bars it. `neighbour` answers the cell that a swipe leads to, or -1. Nothing when there is no way.
std::optional<std::vector<std::string>> rollLandings(const std::vector<int>& wanted, int entry,
                                                     std::span<const Roll> rolls,
                                                     const std::function<int(int cell, char swipe)>& neighbour);

/// Lamps worked by notched levers: each lamp's card has a strip for each lever, lit at the stops where that lever turns
/// the lamp over (`cell` clues "lever stop lit"), and shows how the lamp must end (a `lamp` clue).
struct LeverCards {
    /// By lamp, lever and stop.
    std::vector<std::vector<std::vector<bool>>> lit;
    std::vector<bool> wanted;

    static LeverCards read(Player& player, std::span<const std::string> cards);
    /// The stop of each lever at which every lamp ends as its card wants, a lamp burning while an even number of its
    /// levers stand on lit stops; the first such setting, counting the first lever fastest.
    std::optional<std::vector<int>> evenSetting() const;
};

/// A player of a two-player box who looks at what the other player moves while waiting: called on each frame of a
/// wait, it takes a picture each time one of `parts` has moved (or gone in) and comes to rest, while the other player's
/// mark on it still shows, no sooner than `apart` frames after the last one and no more than `most` times.
class OthersMoves {
public:
    OthersMoves(std::vector<Part> parts, std::string label, int most, int apart = 120)
        : parts_(std::move(parts)), label_(std::move(label)), most_(most), apart_(apart) {}

    void operator()(Player& player);

private:
    std::vector<Part> parts_;
    std::string label_;
    int most_;
    int apart_;
    std::vector<Vec2> last_{};
    std::vector<float> lastPose_{};
    bool moving_ = false;
    int frames_ = 0;
    int looks_ = 0;
};

}  // namespace play
}  // namespace hx

/// Opens the body of a scene's solution, in which `player` is the Player.
#define HX_SOLUTION(Scene)                                                                          \
    using namespace hx::play;                                                                       \
    static void solve##Scene(Player& player);                                                       \
    [[maybe_unused]] static const bool registered##Scene = registerSolution(#Scene, &solve##Scene); \
    static void solve##Scene(Player& player)

/// Opens the body of a two-player box's solution, in which `player` is the Player and `seat` where it sits.
#define HX_DUO_SOLUTION(Scene)                                                                         \
    using namespace hx::play;                                                                          \
    static void solve##Scene(Player& player, Seat seat);                                               \
    [[maybe_unused]] static const bool registered##Scene = registerDuoSolution(#Scene, &solve##Scene); \
    static void solve##Scene(Player& player, Seat seat)

/// Marks a scene that a player reaches with every secret ingredient of the cages found: it starts on such a save.
#define HX_INGREDIENTS_FOUND(Scene) \
    [[maybe_unused]] static const bool ingredients##Scene = hx::play::registerIngredientsFound(#Scene);

/// Marks a scene whose solution wins it without an ending, as the scene has none.
#define HX_ENDLESS(Scene) [[maybe_unused]] static const bool endless##Scene = hx::play::registerEndless(#Scene);

/// Gives the fields of a scene's CoursePlan. Every such course is also tested for fairness.
#define HX_COURSE(Scene, ...)                           \
    [[maybe_unused]] static const bool planned##Scene = \
        hx::play::registerCourse(#Scene, hx::play::CoursePlan{__VA_ARGS__});
