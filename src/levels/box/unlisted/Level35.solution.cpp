#include <map>
#include <string>

#include "playtest/Solution.h"

HX_SOLUTION(Level35) {
    // Side C lists the releases: for each, a crank's symbol and the count at which its counter is let go.
    player.zoomTo("CSide");
    player.look("combination");
    const std::vector<Drawn> sign = player.drawn("BoxHints");
    const std::vector<std::string_view> cranks{"handle", "handle2"};
    // ★ is on side B and ☾ on side D; both counters stand at 0.
    const std::map<std::string_view, std::string_view> sides{{"handle", "BSide"}, {"handle2", "DSide"}};
    std::map<std::string_view, float> counts;
    std::string_view crank;
    for (const Drawn& each : sign) {
        if (each.value == "★" || each.value == "☾") crank = player.bearerOf(cranks, each.value);
        if (each.kind != "count") continue;
        const float count = each.number();
        player.step(fmt::format("{} to {}", crank, count), [&] {
            player.zoomTo(sides.at(crank));
            if (!counts.contains(crank)) player.look(crank);
            player.turnBy(crank, count - counts[crank]);
            counts[crank] = count;
        });
    }
    player.watchEnding();
}
