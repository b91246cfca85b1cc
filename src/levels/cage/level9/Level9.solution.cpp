#include "LevelBase9Parts.h"
#include "playtest/Solution.h"

namespace {

using hx::Vec2;
using hx::play::Drawn;
using hx::play::Player;
using names = hx::LevelBase9Parts;

constexpr int cubes = 4;

/// Where each cube is: in the hand (-1 is at hand, -2 not yet found), or the cup or slot that holds it.
struct Cubes {
    std::array<std::string, cubes> in{"", "", "", ""};
    std::array<bool, cubes> had{};

    std::vector<int> atHand() const {
        std::vector<int> found;
        for (int cube = 0; cube < cubes; ++cube) {
            if (had[cube] && in[cube].empty()) found.push_back(cube);
        }
        return found;
    }
};

std::string pieceOf(int cube) {
    return std::string(names::cubeList[cube]);
}

std::string itemOf(int cube) {
    return std::string(names::itemCubeInv_List[cube]);
}

void takeCube(Player& player, Cubes& held, int cube) {
    player.take(pieceOf(cube));
    held.had[cube] = true;
    held.in[cube].clear();
}

/// Whether the cube's outer face, and its sign, looks straight at the player.
bool facesPlayer(Player& player, int cube, std::string_view drum) {
    const auto signs = player.drawn(pieceOf(cube), "symbol");
    const float nearHub = std::min(player.screenSize().x, player.screenSize().y) * 0.035f;
    return !signs.empty() && std::abs(signs.front().pixel.x - player.see(drum).pixel.x) < nearHub;
}

/// Takes back every cube that lies in one of these places; on a drum, each is rolled round to the front first.
template <class Places>
void takeBackFrom(Player& player, Cubes& held, const Places& places, std::string_view drum = {}) {
    for (int cube = 0; cube < cubes; ++cube) {
        if (std::ranges::find(places, held.in[cube]) == std::ranges::end(places)) continue;
        for (int quarter = 0; !drum.empty() && !facesPlayer(player, cube, drum); ++quarter) {
            if (quarter == 4) player.fail("a cube on the drum never comes round");
            player.roll(drum, std::fmod(player.see(drum).pose + 0.25f, 1.0f), {1, 0});
        }
        takeCube(player, held, cube);
    }
}

// ---- The column.

/// The ends of a plate's grooves that its face shows: where a groove comes in at the top, and where it leaves at the
/// bottom, by the column of the plate's width.
struct Ports {
    std::vector<int> enters, leaves;
};

Ports portsOf(Player& player, std::string_view plate) {
    Ports ports;
    for (const Drawn& each : player.drawn(plate, "enters")) {
        if (each.on == plate) ports.enters.push_back(static_cast<int>(each.number()));
    }
    for (const Drawn& each : player.drawn(plate, "leaves")) {
        if (each.on == plate) ports.leaves.push_back(static_cast<int>(each.number()));
    }
    return ports;
}

/// The order, from the top, in which the three plates lead one groove unbroken from the top plate to the bottom one.
std::vector<std::string_view> orderOfGrooves(Player& player, const std::vector<int>& fromTop, int intoBottom) {
    std::vector<std::string_view> plates(names::swapperPlate_List.begin(), names::swapperPlate_List.end());
    std::map<std::string_view, Ports> ports;
    for (const std::string_view plate : plates) {
        ports[plate] = portsOf(player, plate);
        if (ports[plate].enters.size() != 1 || ports[plate].leaves.size() != 1)
            player.fail(fmt::format("{} does not show one groove through it", plate));
    }
    std::ranges::sort(plates);
    std::vector<std::vector<std::string_view>> found;
    do {
        for (const int start : fromTop) {
            int at = start;
            bool unbroken = true;
            for (const std::string_view plate : plates) {
                unbroken = unbroken && ports[plate].enters.front() == at;
                at = ports[plate].leaves.front();
            }
            if (unbroken && at == intoBottom) found.push_back(plates);
        }
    } while (std::ranges::next_permutation(plates).found);
    if (found.size() != 1) player.fail(fmt::format("the grooves line up in {} ways", found.size()));
    return found.front();
}

/// Swaps the plates, two at a time, until they stand in the order from the top.
void arrangePlates(Player& player, const std::vector<std::string_view>& order) {
    for (size_t place = 0; place < order.size(); ++place) {
        std::vector<std::string_view> standing(names::swapperPlate_List.begin(), names::swapperPlate_List.end());
        // The screen counts its height upwards.
        std::ranges::sort(standing, std::greater{}, [&](std::string_view plate) { return player.see(plate).pixel.y; });
        if (standing[place] != order[place]) player.swap(standing[place], order[place]);
    }
}

int grooveUnder(Player& player, std::string_view slider) {
    const Vec2 at = player.see(slider).pixel;
    const auto ends = player.drawn("plateTop", "leaves");
    const auto nearest =
        std::ranges::min_element(ends, {}, [&](const Drawn& each) { return std::abs(each.pixel.x - at.x); });
    if (nearest == ends.end()) player.fail("the top plate shows no groove");
    return static_cast<int>(nearest->number());
}

// The first slider turns the carrier, the second lifts the column; the plates are then swapped until a groove runs
// unbroken from the slider down to the bottom plate, and once they have turned over, until another runs back up.
void openColumn(Player& player, Cubes& held) {
    player.zoomTo("cube2Zoom");
    player.look("column");
    player.lead("slider1", {"empSliders1_2"});
    player.watch("sliders1Rot");
    player.look("carrier-turned");
    std::vector<hx::play::Part> track(names::empSliders2_List.begin() + 1, names::empSliders2_List.end());
    player.lead("slider2", track);
    player.watch("cube2Column");
    player.look("plates");

    const int bottom = static_cast<int>(player.drawn("plateDown", "enters").at(0).number());
    const int start = grooveUnder(player, "slider3");
    arrangePlates(player, orderOfGrooves(player, {start}, bottom));
    player.watch("plateTop");
    player.look("first-groove");
    player.lead("slider3", {"empPath1_8"});
    player.watch("swapperPlate_1");
    for (const std::string_view plate : names::swapperPlate_List) player.waitUntilStill(plate);
    player.look("plates-turned");

    std::vector<int> tops;
    for (const Drawn& each : player.drawn("plateTop", "leaves")) tops.push_back(static_cast<int>(each.number()));
    std::erase(tops, start);
    arrangePlates(player, orderOfGrooves(player, tops, bottom));
    player.watch("plateDown");
    player.look("second-groove");
    // The points of the way back are numbered along it, from the top plate down.
    std::vector<hx::play::Part> wayBack(names::empPath2_List.rbegin() + 1, names::empPath2_List.rend() - 1);
    wayBack.insert(wayBack.end(), {"empPath1_2", "empPath1_1"});
    player.lead("slider3", wayBack);
    player.watch("cube2Door");
    takeCube(player, held, 1);
}

// ---- The rotor.

/// The rotor is rolled a quarter at a time until its button looks straight out, and pressed.
void openRotor(Player& player, Cubes& held) {
    player.zoomTo("cube1Zoom");
    player.look("rotor");
    const float hub = player.see("rotatorCube1").pixel.x;
    const float nearHub = std::min(player.screenSize().x, player.screenSize().y) * 0.035f;
    const auto facesOut = [&] {
        const auto signs = player.drawn("buttonCube1", "symbol");
        return !signs.empty() && std::abs(signs.front().pixel.x - hub) < nearHub;
    };
    for (int quarter = 1; !facesOut(); ++quarter) {
        if (quarter == 4) player.fail("the rotor shows no button");
        player.roll("rotatorCube1", static_cast<float>(quarter) / 4, {1, 0});
    }
    player.look("button");
    player.tap("buttonCube1");
    player.watch("cube1Door");
    takeCube(player, held, 0);
}

// ---- The drums.

/// A cup of a drum's chart: its ring from the top and the sign of its face.
struct Cup {
    int ring;
    std::string sign;
};

/// The cups that a chart fills with a cube: each cube's row as its mark says, under the sign of its column.
std::vector<Cup> readChart(Player& player, std::string_view chart, std::string_view on) {
    std::vector<Drawn> signs;
    for (const Drawn& each : player.drawn(chart, "symbol")) {
        if (each.on == on) signs.push_back(each);
    }
    std::vector<Cup> cups;
    for (const Drawn& cube : player.drawn(chart, "cube")) {
        if (cube.on != on) continue;
        std::vector<Drawn> above;
        for (const Drawn& sign : signs) {
            if (sign.pixel.y > cube.pixel.y) above.push_back(sign);
        }
        const auto column = std::ranges::min_element(
            above, {}, [&](const Drawn& sign) { return std::abs(sign.pixel.x - cube.pixel.x); });
        if (column == above.end()) player.fail("a cube of the chart stands under no sign");
        cups.push_back({static_cast<int>(cube.number()), column->value});
    }
    if (cups.empty()) player.fail("the chart shows no cube");
    return cups;
}

/// The sign on the face that the drum turns to the player: that of the cups nearest the eye.
std::string frontSign(Player& player, std::span<const std::string_view> cups) {
    const Drawn* nearest = nullptr;
    std::vector<Drawn> seen;
    for (const std::string_view cup : cups) {
        for (const Drawn& each : player.drawn(cup, "symbol")) seen.push_back(each);
    }
    for (const Drawn& each : seen) {
        if (!nearest || each.distance < nearest->distance) nearest = &each;
    }
    return nearest ? nearest->value : "";
}

/// Lays a cube at hand in each cup of the chart: the drum is rolled a quarter at a time until the face with the cup's
/// sign looks out, and the cup is the one of that ring, counted from the top among the face's cups.
void fillCups(Player& player, Cubes& held, std::string_view drum, std::span<const std::string_view> cups,
              const std::vector<Cup>& wanted) {
    bool rolled = false;
    for (const Cup& cup : wanted) {
        for (int quarter = 0; frontSign(player, cups) != cup.sign; ++quarter) {
            if (quarter == 4) player.fail(fmt::format("no face of the drum bears {}", cup.sign));
            player.roll(drum, std::fmod(player.see(drum).pose + 0.25f, 1.0f), {1, 0});
            // Another face has come round, its cups printed with its own sign.
            if (!rolled) {
                player.waitUntilStill(drum);
                player.look(fmt::format("{}-rolled", drum));
            }
            rolled = true;
        }
        std::vector<std::pair<float, std::string_view>> face;
        for (const std::string_view each : cups) {
            for (const Drawn& sign : player.drawn(each, "symbol")) {
                if (sign.value == cup.sign && sign.on == each) face.emplace_back(sign.pixel.y, each);
            }
        }
        std::ranges::sort(face, std::greater{});
        if (cup.ring < 0 || cup.ring >= std::ssize(face)) player.fail("the drum has no such ring");
        const auto atHand = held.atHand();
        if (atHand.empty()) player.fail("no cube is at hand");
        player.useItem(itemOf(atHand.front()), face[cup.ring].second);
        held.in[atHand.front()] = face[cup.ring].second;
        player.waitUntilStill(pieceOf(atHand.front()));
    }
}

/// Takes back the cubes of the other places, and lays them in the drum's cups as the chart shows.
void fillDrum(Player& player, Cubes& held, std::string_view drumZoom, std::string_view drum,
              std::span<const std::string_view> cups, const std::vector<Cup>& wanted) {
    player.zoomTo(drumZoom);
    player.look(fmt::format("{}-before", drum));
    fillCups(player, held, drum, cups, wanted);
    player.look(fmt::format("{}-filled", drum));
}

// The chart beside the small drum shows the two cups that give the third cube.
void fillSmallDrum(Player& player, Cubes& held) {
    player.zoomTo("rot2Zoom");
    player.look("small-drum-chart");
    const auto wanted = readChart(player, "mainCage", "mainCage");
    fillDrum(player, held, "rot2Zoom", "rot2Base", names::cubePlaceClick1_List, wanted);
    player.watch("doorHint");
}

// The third cube comes out behind the disc; the Reveal spell uncovers the hint plate behind the small door.
void revealFirstHint(Player& player, Cubes& held) {
    player.zoomTo("boxBackZoom");
    player.watch("boxRotate2");
    takeCube(player, held, 2);
    player.castSpell("spell1Zoom", hx::GestureType::Reveal);
    player.wait(1.5f);
    player.look("first-hint");
}

std::vector<std::string_view> placesOf(std::span<const std::string_view> list) {
    return {list.begin(), list.end()};
}

// The first hint charts three cubes on the tall drum.
void fillTallDrum(Player& player, Cubes& held, std::string_view hint) {
    player.zoomTo("boxBackZoom");
    const auto wanted = readChart(player, hint, hint);
    for (const auto& list : {placesOf(names::cubePlaceClick1_List), placesOf(names::cubePlaceClick2_List),
                             placesOf(names::cubePlaceLever_List)}) {
        if (std::ranges::none_of(held.in,
                                 [&](const std::string& in) { return std::ranges::find(list, in) != list.end(); }))
            continue;
        const auto board = list.front();
        if (board.starts_with("cubePlaceClick1")) {
            player.zoomTo("rot2Zoom");
            takeBackFrom(player, held, list, "rot2Base");
        } else if (board.starts_with("cubePlaceClick2")) {
            player.zoomTo("rot3Zoom");
            takeBackFrom(player, held, list, "rot3Base");
        } else {
            player.zoomTo("boxBackZoom");
            takeBackFrom(player, held, list);
        }
    }
    fillDrum(player, held, "rot3Zoom", "rot3Base", names::cubePlaceClick2_List, wanted);
}

// Four cubes in the back box's slots turn up its lever, which turns the hint plate round for the Reveal spell.
void pullLever(Player& player, Cubes& held) {
    player.zoomTo("boxBackZoom");
    player.watch("fourSlots");
    takeCube(player, held, 3);
    player.zoomTo("rot3Zoom");
    takeBackFrom(player, held, placesOf(names::cubePlaceClick2_List), "rot3Base");
    player.zoomTo("boxBackZoom");
    player.look("lever-slots");
    for (const std::string_view slot : names::cubePlaceLever_List) {
        const auto atHand = held.atHand();
        if (atHand.empty()) player.fail("no cube is at hand");
        player.useItem(itemOf(atHand.front()), slot);
        held.in[atHand.front()] = slot;
    }
    player.watch("boxRotate1");
    player.look("lever");
    player.slide("leverTurn", 1);
    player.watch("hintPlate");
    player.castSpell("spell2Zoom", hx::GestureType::Reveal);
    player.wait(1.5f);
    player.look("second-hint");
}

void openKeyDoor(Player& player, Cubes& held) {
    fillTallDrum(player, held, "spellHint2");
    player.watch("keyDoor");
    player.take("Key");
}

void takeGems(Player& player) {
    player.zoomTo("cube1Zoom");
    player.look("gem2-door");
    player.takeGem("gem1");
    player.zoomTo("cube1Zoom");
    player.roll("doorGem2", 1, {1, 0});
    player.watch("doorGem2");
    player.takeGem("gem2");

    player.zoomTo("gem3Zoom");
    player.look("gem3-doors");
    player.roll("gem3Door_1", 1, {-1, 0});
    player.watch("gem3Door_1");
    player.roll("gem3Door_2", 1, {1, 0});
    player.watch("gem3Door_2");
    player.takeGem("gem3");
}

}  // namespace

HX_SOLUTION(Level9) {
    Cubes held;
    player.puzzle(0, [&] { openColumn(player, held); });
    player.puzzle(1, [&] { openRotor(player, held); });
    player.puzzle(2, [&] { fillSmallDrum(player, held); });
    player.puzzle(3, [&] { revealFirstHint(player, held); });
    player.puzzle(4, [&] {
        fillTallDrum(player, held, "spellHint1");
        player.watch("fourSlots");
    });
    player.puzzle(5, [&] { pullLever(player, held); });
    player.puzzle(6, [&] { openKeyDoor(player, held); });
    takeGems(player);
    player.readNote();
    player.openCage();
}
