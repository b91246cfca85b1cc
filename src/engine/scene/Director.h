#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Motion.h"

namespace hx {

/// Plays one motion of an object's descendants when told to, and stays at its end.
class Director : public Component {
public:
    /// From the start.
    void play();
    bool isPlaying() const { return playing_; }
    /// Seconds played; 0 before `play`.
    float time() const { return time_; }

    void read(const Data& data) override;
    void onUpdate() override;

private:
    std::shared_ptr<const Motion> motion_ = std::make_shared<Motion>();
    std::vector<Ref<SceneObject>> targets_;
    float time_ = 0;
    bool playing_ = false;
};

}  // namespace hx
