#include "playtest/Solution.h"

#include <deque>
#include <functional>
#include <limits>
#include <map>

namespace {

using hx::play::Drawn;
using hx::play::Part;
using hx::play::Player;
using hx::play::Vec2;

/// The screen's way of an arrow that a key shows, or nothing for the goal.
Vec2 screenWay(std::string_view way) {
    if (way == "U") return {0, 1};
    if (way == "D") return {0, -1};
    if (way == "R") return {1, 0};
    if (way == "L") return {-1, 0};
    return {0, 0};
}

/// A grid of arrow keys: a lit key, once pushed, lights every key that its arrow points at, and a dark one starts the
/// grid over; the goal key bears a star. Reads the arrows, plans the fewest pushes from the lit key to the star, and
/// pushes them, watching each key light before it pushes it.
void pushArrows(Player& player, std::string_view family, std::string_view lights, int count) {
    struct Key {
        std::string name, light;
        Vec2 pixel, way;
        bool goal = false;
    };
    std::vector<Key> keys;
    for (int n = 1; n <= count; ++n) {
        Key key{fmt::format("{}{:02}", family, n), fmt::format("{}{:02}", lights, n)};
        const auto ways = player.drawn(key.name, "way");
        if (ways.size() != 1) player.fail(fmt::format("no arrow seen on {}", key.name));
        key.pixel = player.see(key.name).pixel;
        key.way = screenWay(ways[0].value);
        key.goal = ways[0].value == "goal";
        keys.push_back(std::move(key));
    }
    const auto lit = [&](size_t k) { return player.see(keys[k].light).pose > 0.5f; };
    std::vector<int> from(keys.size(), -2);
    std::vector<size_t> queue;
    for (size_t k = 0; k < keys.size(); ++k)
        if (lit(k)) {
            from[k] = -1;
            queue.push_back(k);
        }
    std::optional<size_t> goal;
    for (size_t at = 0; at < queue.size() && !goal; ++at) {
        const Key& key = keys[queue[at]];
        if (key.goal) goal = queue[at];
        for (size_t k = 0; k < keys.size(); ++k) {
            const Vec2 toward = keys[k].pixel - key.pixel;
            if (from[k] != -2 || glm::length(toward) < 1 || glm::dot(glm::normalize(toward), key.way) < 0.99f) continue;
            from[k] = static_cast<int>(queue[at]);
            queue.push_back(k);
        }
    }
    if (!goal) player.fail("no way along the arrows to the star");
    std::vector<size_t> path;
    for (int k = static_cast<int>(*goal); k >= 0; k = from[k]) path.insert(path.begin(), k);
    for (const size_t k : path) {
        player.waitUntil(keys[k].light, [&] { return lit(k); });
        player.tap(keys[k].name);
        if (k == path.front()) player.look("arrows");
    }
}

void solveJigsaw(Player& player) {
    player.zoomTo("jigsawZoom");
    // Each tile shows a piece of the songbird, and goes where that piece lies in the picture.
    constexpr std::array<std::string_view, 4> tiles{"jig1", "jig2", "jig3", "jig4"};
    player.assemble(tiles);
    player.watch("hidButton4");
    player.watch("empBut1");
}

/// The point nearest to the pixel.
size_t nearest(const std::vector<Vec2>& points, Vec2 pixel) {
    return static_cast<size_t>(
        std::ranges::min_element(points, {}, [&](Vec2 point) { return glm::distance(point, pixel); }) - points.begin());
}

using Places = std::vector<size_t>;
/// A move: what moves (a slider, or the turntable as the last of the places), and where to.
using Step = std::pair<size_t, size_t>;

/// The fewest steps from the start to places that satisfy the goal.
std::vector<Step> planSteps(Player& player, const Places& start, const std::function<bool(const Places&)>& isGoal,
                            const std::function<std::vector<Step>(const Places&)>& stepsFrom) {
    std::map<Places, std::pair<Places, Step>> came{{start, {}}};
    std::deque<Places> open{start};
    std::optional<Places> end;
    for (; !open.empty() && !end; open.pop_front()) {
        const Places at = open.front();
        if (isGoal(at)) end = at;
        for (const Step& step : stepsFrom(at)) {
            Places moved = at;
            moved[step.first] = step.second;
            if (came.try_emplace(moved, at, step).second) open.push_back(moved);
        }
    }
    if (!end) player.fail("the sliders cannot reach their places");
    std::vector<Step> steps;
    for (Places at = *end; at != start; at = came.at(at).first) steps.push_back(came.at(at).second);
    std::ranges::reverse(steps);
    return steps;
}

/// The steps of each slider along the rails to a free neighbouring point.
std::vector<Step> sliderSteps(const Places& at, size_t sliders, const std::vector<std::vector<size_t>>& rails) {
    std::vector<Step> steps;
    for (size_t slider = 0; slider < sliders; ++slider)
        for (const size_t next : rails[at[slider]])
            if (std::find(at.begin(), at.begin() + static_cast<std::ptrdiff_t>(sliders), next) ==
                at.begin() + static_cast<std::ptrdiff_t>(sliders))
                steps.emplace_back(slider, next);
    return steps;
}

/// The two points that a rail joins: those whose middle it lies on, nearest together.
std::pair<size_t, size_t> railEnds(Player& player, const std::vector<Vec2>& points, Vec2 rail) {
    std::optional<std::pair<size_t, size_t>> ends;
    float shortest = std::numeric_limits<float>::infinity();
    for (size_t a = 0; a < points.size(); ++a)
        for (size_t b = a + 1; b < points.size(); ++b) {
            const float gap = glm::distance(points[a], points[b]);
            if (gap < shortest && glm::distance((points[a] + points[b]) / 2.0f, rail) < gap / 8) {
                shortest = gap;
                ends = {a, b};
            }
        }
    if (!ends) player.fail("a rail joins no two points");
    return *ends;
}

/// Leads the sliders through the planned steps, those of one slider in a row at once; `turn` makes the other steps.
void leadSteps(Player& player, const std::vector<std::string>& sliders, std::string_view points,
               const std::vector<Step>& steps, const std::function<void(size_t)>& turn = {}) {
    for (size_t k = 0; k < steps.size();) {
        const size_t slider = steps[k].first;
        if (slider >= sliders.size()) {
            turn(steps[k++].second);
            continue;
        }
        std::vector<Part> way;
        for (; k < steps.size() && steps[k].first == slider; ++k)
            way.emplace_back(fmt::format("{}{}", points, steps[k].second + 1));
        player.lead(sliders[slider], way);
    }
}

void sortSliders(Player& player) {
    player.zoomTo("boxBot1Zoom");
    player.tap("button1");
    player.watch("boxBot1");
    player.look("three-sliders");
    // Each slider goes to the point beside which its sign is drawn, along the rails that join the points.
    std::vector<Vec2> points;
    for (int point = 1; point <= 8; ++point) points.push_back(player.see(fmt::format("empSlids2_{}", point)).pixel);
    std::vector<std::vector<size_t>> rails(points.size());
    for (const Drawn& rail : player.drawn("boxBot1", "track")) {
        const auto [a, b] = railEnds(player, points, rail.pixel);
        rails[a].push_back(b);
        rails[b].push_back(a);
    }
    std::vector<Drawn> signs;
    for (const Drawn& each : player.drawn("boxBot1", "symbol"))
        if (each.on == "boxBot1") signs.push_back(each);
    std::vector<std::string> sliders;
    Places start, goal;
    for (int n = 1; n <= 3; ++n) {
        const std::string slider = fmt::format("sliderp2_{}", n);
        const auto sign = player.drawn(slider, "symbol");
        if (sign.size() != 1) player.fail(fmt::format("no sign seen on {}", slider));
        const auto home = std::ranges::find(signs, sign[0].value, &Drawn::value);
        if (home == signs.end()) player.fail(fmt::format("no place bears the sign of {}", slider));
        sliders.push_back(slider);
        start.push_back(nearest(points, player.see(slider).pixel));
        goal.push_back(nearest(points, home->pixel));
    }
    const auto steps = planSteps(
        player, start, [&](const Places& at) { return at == goal; },
        [&](const Places& at) { return sliderSteps(at, sliders.size(), rails); });
    leadSteps(player, sliders, "empSlids2_", steps);
    player.watch("key2Door1");
    player.take("key3");
}

void takeSunKey(Player& player) {
    player.zoomTo("p1Zoom");
    pushArrows(player, "prog2_", "progHint2_", 16);
    player.watch("boxTop1");
    player.look("coupled-sliders");
    // Each grip goes to the star of the slot that it runs in, the upper first, as it drags the lower along.
    const auto marks = player.drawn("boxTop1", "mark");
    if (marks.empty()) player.fail("no star seen beside the grips");
    for (const char* slider : {"box1Slider1", "box1Slider2"}) {
        const float height = player.see(slider).pixel.y;
        const Drawn& mark =
            *std::ranges::min_element(marks, {}, [&](const Drawn& each) { return std::abs(each.pixel.y - height); });
        player.slide(slider, mark.number());
    }
    player.watch("box1Door1");
    player.take("key1");
}

/// The value of a numeral from I to X, or 0 for anything else.
int romanValue(std::string_view numeral) {
    static constexpr std::array<std::string_view, 10> numerals{"I",  "II",  "III",  "IV", "V",
                                                               "VI", "VII", "VIII", "IX", "X"};
    const auto found = std::ranges::find(numerals, numeral);
    return found == numerals.end() ? 0 : static_cast<int>(found - numerals.begin()) + 1;
}

constexpr std::array<std::string_view, 4> romanLevers{"romanLevers_01", "romanLevers_02", "romanLevers_03",
                                                      "romanLevers_04"};

/// The numeral that a lever bears.
std::string numeralOn(Player& player, std::string_view lever) {
    const auto symbols = player.drawn(lever, "symbol");
    if (symbols.size() != 1 || !romanValue(symbols[0].value)) player.fail(fmt::format("no numeral seen on {}", lever));
    return symbols[0].value;
}

void pullLevers(Player& player) {
    player.zoomTo("p2Zoom");
    // Each lever is pulled down in the order of the numeral that it bears.
    std::vector<std::string_view> levers(romanLevers.begin(), romanLevers.end());
    const auto rank = [&](std::string_view lever) { return romanValue(numeralOn(player, lever)); };
    std::ranges::sort(levers, {}, rank);
    if (std::ranges::adjacent_find(levers, {}, rank) != levers.end()) player.fail("two levers bear one numeral");
    for (const std::string_view lever : levers) player.slide(lever, 1);
    player.watch("key1Door_01");
}

void copyLeverShow(Player& player) {
    player.zoomTo("p2Zoom");
    player.useItem("itemKey1", "key1Place");
    // The levers go down one after another and rise together: a round is watched from the rise, noting the numeral of
    // each lever as it comes down, and the buttons that bear those numerals are pressed in that order.
    const auto down = [&](std::string_view lever) { return player.see(lever).pose > 0.9f; };
    player.waitUntil("the levers to stand up", [&] {
        return std::ranges::none_of(romanLevers, [&](std::string_view lever) { return player.see(lever).pose > 0.1f; });
    });
    std::vector<std::string_view> shown;
    player.waitUntil("the levers' show", [&] {
        for (const std::string_view lever : romanLevers)
            if (down(lever) && std::ranges::find(shown, lever) == shown.end()) shown.push_back(lever);
        return shown.size() == romanLevers.size();
    });
    player.look("lever-show");
    constexpr std::array<std::string_view, 4> buttons{"rmnButton_01", "rmnButton_02", "rmnButton_03", "rmnButton_04"};
    for (const std::string_view lever : shown) player.tap(player.bearerOf(buttons, numeralOn(player, lever)));
    player.watch("rotateBox2Btn");
    player.look("turn-button");
    player.tap("rotateBox2Btn");
    player.watch("boxTop2");
}

void fillTurntable(Player& player) {
    player.zoomTo("boxBot2Zoom");
    // The turntable stops facing each arm. Turned once round, it shows which points it carries and how its rails
    // meet the arms at each stop; the sliders are then planned onto its stars, turning it between their moves.
    std::vector<std::string> names;
    for (int point = 1; point <= 12; ++point) names.push_back(fmt::format("empSlid{}", point));
    const auto arms =
        static_cast<size_t>(std::ranges::count(player.drawn("boxBot2", "track"), std::string("boxBot2"), &Drawn::on));
    if (arms < 2) player.fail("no arms seen beside the turntable");
    const auto turn = [&](size_t stop) {
        player.turnTo("rotatorBox2", static_cast<float>(stop) / static_cast<float>(arms));
    };
    struct Seen {
        std::vector<Vec2> points, tracks, ports;
    };
    std::vector<Seen> stops;
    for (size_t stop = 0; stop < arms; ++stop) {
        if (stop > 0) turn(stop);
        Seen& seen = stops.emplace_back();
        for (const std::string& name : names) seen.points.push_back(player.see(name).pixel);
        for (const Drawn& rail : player.drawn("boxBot2", "track")) seen.tracks.push_back(rail.pixel);
        for (const Drawn& port : player.drawn("rotatorBox2", "port")) seen.ports.push_back(port.pixel);
    }
    // Those that the turntable carries move as it turns; the arms' stay.
    std::vector<size_t> all(names.size()), off;
    for (size_t point = 0; point < all.size(); ++point) {
        all[point] = point;
        if (glm::distance(stops[0].points[point], stops[1].points[point]) < 1) off.push_back(point);
    }
    std::vector<std::vector<std::vector<size_t>>> rails;
    for (const Seen& seen : stops) {
        std::vector<std::vector<size_t>> joins(names.size());
        const auto join = [&](size_t a, size_t b) {
            joins[a].push_back(b);
            joins[b].push_back(a);
        };
        const auto nearestOf = [&](const std::vector<size_t>& among, Vec2 pixel) {
            return *std::ranges::min_element(among, {},
                                             [&](size_t point) { return glm::distance(seen.points[point], pixel); });
        };
        for (const Vec2& rail : seen.tracks) {
            const auto [a, b] = railEnds(player, seen.points, rail);
            join(a, b);
        }
        // A rail that runs out to the turntable's edge meets the arm that its end faces.
        for (const Vec2& port : seen.ports) {
            const size_t inner = nearestOf(all, port);
            join(inner, nearestOf(off, seen.points[inner] + 2.0f * (port - seen.points[inner])));
        }
        rails.push_back(std::move(joins));
    }
    const Seen& now = stops.back();
    const auto nearestNow = [&](const std::vector<size_t>& among, Vec2 pixel) {
        return *std::ranges::min_element(among, {},
                                         [&](size_t point) { return glm::distance(now.points[point], pixel); });
    };
    Places stars;
    for (const Drawn& star : player.drawn("rotatorBox2", "star")) stars.push_back(nearestNow(all, star.pixel));
    std::ranges::sort(stars);
    std::vector<std::string> sliders;
    Places start;
    for (int n = 1; n <= 4; ++n) {
        sliders.push_back(fmt::format("bb2_slider{}", n));
        start.push_back(nearestNow(all, player.see(sliders.back()).pixel));
    }
    if (stars.size() != sliders.size()) player.fail("the turntable shows a star for each slider");
    start.push_back(arms - 1);
    const auto steps = planSteps(
        player, start,
        [&](const Places& at) {
            Places placed(at.begin(), at.end() - 1);
            std::ranges::sort(placed);
            return placed == stars;
        },
        [&](const Places& at) {
            std::vector<Step> steps = sliderSteps(at, sliders.size(), rails[at.back()]);
            for (size_t stop = 0; stop < arms; ++stop)
                if (stop != at.back()) steps.emplace_back(sliders.size(), stop);
            return steps;
        });
    leadSteps(player, sliders, "empSlid", steps, turn);
    player.watch("boxB2_1");
    player.take("key2");
}

void setFourSliders(Player& player) {
    player.zoomTo("p3Zoom");
    player.useItem("itemKey2", "key2Place");
    player.watch("key3Hiders_01");
    player.look("wheel");
    player.turnTo("rotatorLastBox", 1);
    player.watch("rotateBox3");
    player.waitForCamera();
    player.slide("hintSlider", 1);
    player.look("four-sliders");
    // The plaque gives, from left to right, the sign at which each slider is to stand; the plate bears the signs beside
    // the sliders' stops. A slider is first run to an end, to see which way it goes along them.
    const auto wanted = player.drawnLeftToRight("boxTop3", "symbol");
    const auto signs = player.drawn("rotateBox3", "symbol");
    std::vector<std::string> sliders{"rotatorsBox_01", "rotatorsBox_02", "rotatorsBox_03", "rotatorsBox_04"};
    std::ranges::sort(sliders, {}, [&](const std::string& slider) { return player.see(slider).pixel.x; });
    if (wanted.size() != sliders.size()) player.fail("the plaque shows a sign for each slider");
    for (size_t k = 0; k < sliders.size(); ++k) {
        const Vec2 pixel = player.see(sliders[k]).pixel;
        // The signs of the two columns either side of it, row by row, which must agree.
        std::vector<Drawn> beside = signs;
        std::ranges::sort(beside, {}, [&](const Drawn& each) { return std::abs(each.pixel.x - pixel.x); });
        if (beside.size() < 6) player.fail("the plate bears no signs beside a slider");
        beside.resize(6);
        std::ranges::sort(beside, {}, [](const Drawn& each) { return each.pixel.y; });
        const Drawn* sign = nullptr;
        for (size_t row = 0; row < beside.size(); row += 2) {
            if (beside[row].value != beside[row + 1].value) player.fail("the signs either side of a slider differ");
            if (beside[row].value == wanted[k].value) sign = &beside[row];
        }
        if (!sign) player.fail("the plate bears no sign that the plaque shows");
        const float pose = player.see(sliders[k]).pose;
        const float end = pose >= 0.5f ? 0.f : 1.f;
        player.slide(sliders[k], end);
        const float atEnd = player.see(sliders[k]).pixel.y;
        const float perPose = (pixel.y - atEnd) / (pose - end);
        const float value = std::clamp(end + (sign->pixel.y - atEnd) / perPose, 0.f, 1.f);
        if (std::abs(value - end) > 0.1f) player.slide(sliders[k], value);
    }
    player.watch("boxTop3");
}

void takeCageKey(Player& player) {
    player.zoomTo("boxBot3Zoom");
    player.castSpell("castReveal", hx::GestureType::Unlock);
    player.watch("key3MagicDoor1");
    player.look("magic-doors");
    player.useItem("itemKey3", "key3Place");
    player.watch("key3Anim");
    player.turnTo("key3Placed", 1);
    player.take("Key");
}

void takeGems(Player& player) {
    player.takeGem("gem1");

    player.takeGem("gem2Zoom", "gem2", "diamondDoor2", [&] { player.turnTo("secretRotator", 1); });

    player.zoomTo("gem3Zoom");
    player.look("gem3");
    player.turnTo("secretDoorGem3Roto1", 0);
    player.lead("secretDoorGem3Slider1", {"Gem3LeverLeftEnd"});
    player.turnTo("secretDoorGem3Roto2", 0);
    player.lead("secretDoorGem3Slider2", {"Gem3LeverRightEnd"});
    player.watch("secretDoorGem3_1");
    player.takeGem("gem3");
}

}  // namespace

HX_SOLUTION(Level1) {
    player.puzzle(0, [&] { solveJigsaw(player); });
    player.puzzle(1, [&] { sortSliders(player); });
    player.puzzle(2, [&] { takeSunKey(player); });
    player.puzzle(3, [&] { pullLevers(player); });
    player.puzzle(4, [&] { copyLeverShow(player); });
    player.puzzle(5, [&] {
        player.zoomTo("p2Zoom");
        pushArrows(player, "prog1_", "progHint_", 16);
        player.watch("boxBot2");
    });
    player.puzzle(6, [&] { fillTurntable(player); });
    player.puzzle(7, [&] { setFourSliders(player); });
    player.puzzle(8, [&] {
        player.zoomTo("p3Zoom");
        pushArrows(player, "prog3_", "progHint3_", 25);
        player.learnSpell();
    });
    player.puzzle(9, [&] {
        // Written out: the spell and the key's turn are the cage's own steps, and hide no answer.
        takeCageKey(player);
    });
    takeGems(player);
    player.readNote();
    player.openCage();
}
