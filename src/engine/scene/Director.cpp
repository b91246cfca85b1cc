/*
 * Samples a motion's tracks on each update while playing and poses the objects that play() looked
 * up.
 */
#include "engine/scene/Director.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace hx {

HX_COMPONENT("director", Director);

void Director::read(const Data& data) {
    Motion motion;
    motion.read(data);
    motion_ = std::make_shared<Motion>(std::move(motion));
}

void Director::play() {
    playing_ = true;
    time_ = 0;
    targets_.clear();
    // Keeps a slot for a missing target too, since targets and tracks share their index.
    for (const Motion::Track& track : motion_->tracks) targets_.push_back(track.findTarget(object()));
}

void Director::onUpdate() {
    if (!playing_) return;
    time_ = std::min(time_ + Time::deltaTime, motion_->duration);
    // The last step is cut to the exact duration and still poses the targets below before playback
    // rests.
    playing_ = time_ < motion_->duration;
    for (size_t i = 0; i < targets_.size(); ++i) {
        const Pose pose = motion_->tracks[i].sample(time_);
        if (targets_[i]) targets_[i]->setLocalPose(pose.position, pose.rotation, pose.scale);
    }
}

}  // namespace hx
