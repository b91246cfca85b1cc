#pragma once

namespace hx {

/// Stands in for an analytics service: the events go to the log and nowhere else.
struct Analytics {
    static void levelStart(int position);
    static void levelComplete(int position);
};

}  // namespace hx
