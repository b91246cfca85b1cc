#include "playtest/Ear.h"

#include <cstring>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Control.h"
#include "framework/Audio.h"
#include "framework/LevelBase.h"
#include "game/Game.h"

namespace hx {
namespace {

/// How long after its release a touch may be answered.
constexpr int answerSteps = Time::stepsPerSecond / 2;
/// How long a loop may ring on after the finger has left, or its scene.
constexpr int fadeSteps = 8 * Time::stepsPerSecond;
/// In decibels: by how much a touch must stand out from the ambience, and below what nothing is heard.
constexpr float leastMargin = 6;
constexpr float inaudible = -70;

constexpr int slicesPerSecond = 20;
/// In hertz. Below it the ear, and a small speaker, make little of a sound.
constexpr float rumble = 250;

/// Mixer groups that sound of their own accord, and so answer no touch.
constexpr std::array backdrops{"Music_Menu", "Music_Snippet", "Music_Ambience",
                               "tension",    "endingLoops",   "clownLaughing"};

float toDecibels(double power) {
    return static_cast<float>(10 * std::log10(power + 1e-15));
}

/// The power of each slice of the clip, less its rumble.
const std::vector<float>& envelopeOf(const AudioClip& clip) {
    static std::map<const AudioClip*, std::vector<float>> envelopes;
    std::vector<float>& envelope = envelopes[&clip];
    if (!envelope.empty()) return envelope;

    const Bytes bytes = clip.readSamples();
    const WaveFormat& format = clip.format();
    const size_t slice = format.sampleRate / slicesPerSecond;
    const float follow = radians(360 * rumble) / static_cast<float>(format.sampleRate);
    envelope.resize(format.frames / slice + 1);
    float low = 0;
    for (size_t frame = 0; frame < static_cast<size_t>(format.frames); ++frame) {
        int16_t raw;
        std::memcpy(&raw, &bytes[frame * format.channels * sizeof raw], sizeof raw);
        const float high = static_cast<float>(raw) / INT16_MAX - low;
        low += high * follow;
        envelope[frame / slice] += high * high / static_cast<float>(slice);
    }
    return envelope;
}

float levelOf(const AudioSource& source, const AudioSource::Voice& voice) {
    const AudioListener* listener = AudioListener::current();
    const float gain =
        source.gainAt(listener ? distance(listener->object().position(), source.object().position()) : 0);
    const std::vector<float>& envelope = envelopeOf(*voice.clip);
    return toDecibels(envelope[static_cast<size_t>(voice.position * slicesPerSecond) % envelope.size()] * gain * gain);
}

float ambienceLevel() {
    static const float level = [] {
        const std::vector<float>& envelope = envelopeOf(*AudioClip::named("ambientLoop"));
        const float gain = AudioMixer::master()->findGroup("Master")->totalGain();
        double power = 0;
        for (const float slice : envelope) power += slice * gain * gain / static_cast<float>(envelope.size());
        return toDecibels(power);
    }();
    return level;
}

/// What a finger has just come down on; empty where no sound is owed.
std::string touchedControl() {
    std::string name;
    Scenes::world().forEach<ui::Control>([&](const ui::Control& control) {
        if (control.isUsable() && control.isHeld()) name = control.object().path();
    });
    for (const Element* element : LevelBase::elements) {
        if (name.empty() && element && element->focused) name = element->localName;
    }
    if (name.find("Debug") != std::string::npos) return {};
    // In a close-up a stroke anywhere steers a figure or carries an item. A spell answers only after its flash.
    const bool isMove = Game::instance && Game::cameraZoomed && !Game::isAnyMenuOpen() && !LevelBase::wandElement;
    return name.empty() && isMove ? "the close-up" : name;
}

}  // namespace

Ear::Ear() : device_(AudioDevice::openLoopback()) {
    if (!device_) throw std::runtime_error("there is no loopback device to listen to");
}

Ear::~Ear() {
    report();
}

void Ear::listen() {
    if (take_.load != Scenes::loadCount()) {
        report();
        take_ = {
            .scene = std::string(Scenes::activeName()), .load = Scenes::loadCount(), .lastEarlierVoice = lastVoice_};
    }
    ++take_.steps;
    measureMix();
    followFinger();
    for (const AudioSource* source : AudioSource::all()) {
        for (const AudioSource::Voice& voice : source->voices()) hear(*source, voice);
    }
}

void Ear::measureMix() {
    device_->update();
    const std::vector<float> mix = device_->render(AudioDevice::LoopbackRate / Time::stepsPerSecond);
    const float peakBefore = take_.peak;
    float energy = 0;
    for (const float sample : mix) {
        take_.peak = std::max(take_.peak, std::abs(sample));
        energy += sample * sample;
    }
    take_.energy += energy / static_cast<float>(mix.size());
    if (take_.peak == peakBefore) return;
    take_.peakMoment = fmt::format("step {}:", take_.steps);
    for (const AudioSource* source : AudioSource::all()) {
        for (const AudioSource::Voice& voice : source->voices()) take_.peakMoment += " " + voice.clip->name();
    }
}

void Ear::followFinger() {
    if (Input::pointerWentDown() && Audio::sfxsOn) {
        std::string target = touchedControl();
        if (!target.empty()) {
            gestures_.push_back({fmt::format("the touch of {} in step {}", target, take_.steps), lastVoice_, infinity});
        }
    }
    for (Gesture& gesture : gestures_) {
        if (Input::touchCount() == 0) gesture.stepsLeft = std::min<float>(gesture.stepsLeft, answerSteps);
        if (--gesture.stepsLeft <= 0) judge(gesture);
    }
    std::erase_if(gestures_, [](const Gesture& gesture) { return gesture.stepsLeft <= 0; });
}

void Ear::hear(const AudioSource& source, const AudioSource::Voice& voice) {
    lastVoice_ = std::max(lastVoice_, voice.serial);
    const float level = levelOf(source, voice);
    if (level < inaudible) return;
    const std::string_view group = source.output ? std::string_view(source.output->name) : "";
    const bool isBackdrop = std::ranges::count(backdrops, group) > 0;
    // A stroke may take over the loop that the last one started.
    const bool isDragLoop = source.loops(voice) && source.spatialBlend == 0;
    for (Gesture& gesture : gestures_) {
        if (!isBackdrop && (isDragLoop || voice.serial > gesture.lastVoice))
            gesture.level = std::max(gesture.level, level);
    }

    if (!source.loops(voice) || group == "Music_Ambience") return;
    if (voice.serial <= take_.lastEarlierVoice && take_.steps > fadeSteps)
        take_.faults.insert(voice.clip->name() + " loops on from the scene before");
    // A loop with a place of its own, such as a fire, belongs to the scenery.
    if (isBackdrop || source.playOnAwake) return;
    int& steps = unattendedSteps_[voice.serial];
    steps = Input::touchCount() > 0 ? 0 : steps + 1;
    if (steps > fadeSteps) take_.faults.insert(voice.clip->name() + " loops on with no finger down");
}

void Ear::judge(const Gesture& gesture) {
    const float margin = gesture.level - ambienceLevel();
    ++take_.touches;
    if (gesture.level < inaudible) {
        take_.faults.insert(gesture.target + " is silent");
    } else if (margin < leastMargin) {
        take_.faults.insert(fmt::format("{} is only {:.0f} dB above the ambience", gesture.target, margin));
    } else if (margin < take_.faintestTouch) {
        take_.faintestTouch = margin;
    }
}

void Ear::report() {
    if (take_.peak >= 1) take_.faults.insert("the mix clips in " + take_.peakMoment);
    for (const std::string& fault : take_.faults) fmt::print("{} sounds wrong: {}\n", take_.scene, fault);
    faultCount += static_cast<int>(take_.faults.size());
    if (take_.peak == 0) return;
    fmt::print("{} heard peak_db={:.1f} mean_db={:.1f} touches={}", take_.scene, toDecibels(take_.peak * take_.peak),
               toDecibels(take_.energy / take_.steps), take_.touches);
    if (take_.faintestTouch < -SilenceDecibels) fmt::print(" faintest_db=+{:.0f}", take_.faintestTouch);
    fmt::print("\n");
}

}  // namespace hx
