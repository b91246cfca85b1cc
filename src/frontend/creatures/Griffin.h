#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace hx {

class Animator;

/// Shows off a creature's animations from the keyboard, which only `--debug` gives the game.
class Griffin : public Component {
public:
    /// How quickly the arrow keys lift and lower it.
    float speed = 1;

    // Each waits, and then moves the animator on.
    Routine fly();
    Routine idle();
    Routine attack();
    Routine look();
    Routine lookright();
    Routine glide();

    void read(const Data& data) override;
    void onStart() override;
    void onUpdate() override;

private:
    /// Sets the animator's flags; each list is of names separated by blanks.
    void set(std::string_view raised, std::string_view cleared);
    void moveTowardsHeight(float height);

    Ref<Animator> griffin;
};

}  // namespace hx
