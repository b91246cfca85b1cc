#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace hx {

class AudioDevice;

/// Listens to a game through the loopback device. It minds a mix that clips, a touch of a control that is not heard
/// above the ambience, and a loop that outlives its cause or its scene.
class Ear {
public:
    /// Whether each Playthrough is listened to.
    static inline bool wanted = false;
    /// Of all ears so far.
    static inline int faultCount = 0;

    Ear();
    ~Ear();

    /// After each step.
    void listen();

private:
    /// From a press until a moment after its release.
    struct Gesture {
        std::string target;
        /// Voices up to this serial were there before it.
        std::uint64_t lastVoice = 0;
        float stepsLeft = 0;
        /// Of its own loudest sound, in decibels.
        float level = SilenceDecibels;
    };
    /// The figures of one scene.
    struct Take {
        std::string scene;
        int load = -1;
        int steps = 0;
        std::uint64_t lastEarlierVoice = 0;
        float peak = 0;
        /// When that was, and what sounded.
        std::string peakMoment;
        double energy = 0;
        int touches = 0;
        float faintestTouch = -SilenceDecibels;
        std::set<std::string> faults;
    };

    void measureMix();
    void followFinger();
    void hear(const AudioSource& source, const AudioSource::Voice& voice);
    void judge(const Gesture& gesture);
    void report();

    std::unique_ptr<AudioDevice> device_;
    Take take_;
    std::vector<Gesture> gestures_;
    std::uint64_t lastVoice_ = 0;
    /// For how many steps each loop has sounded with no finger down.
    std::map<std::uint64_t, int> unattendedSteps_;
};

}  // namespace hx
