#include "playtest/Solution.h"

HX_SOLUTION(Level36) {
    // Side C numbers the releases: by each numeral a crank's symbol, and the count at which its counter is let go.
    player.zoomTo("CSide");
    player.look("combination");
    const std::vector<std::string> order = player.numberedList("Hint");
    const std::vector<Drawn> counts = player.drawn("Hint", "count");
    if (order.size() != counts.size()) player.fail("the sign has a crank without a count");
    // ★ turns on side B and ☾ on side D. The counters go on from where they stood.
    float star = 0, moon = 0;
    for (size_t k = 0; k < order.size(); ++k) {
        const bool isStar = player.bearerOf(std::array<std::string_view, 2>{"handle", "handle2"}, order[k]) == "handle";
        float& count = isStar ? star : moon;
        player.zoomTo(isStar ? "BSide" : "DSide");
        if (k < 2) player.look(isStar ? "star" : "moon");
        player.turnBy(isStar ? "handle" : "handle2", counts[k].number() - count);
        count = counts[k].number();
    }
    player.watchEnding();
}
