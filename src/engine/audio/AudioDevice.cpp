#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/platform/Heap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

namespace hx {
namespace {

/// A voice that the game has dropped is muted for this many updates before it stops, so that it ends without a click.
constexpr int ReleaseUpdates = 4;
/// A voice first seen later than this into its clip starts there instead of at the beginning.
constexpr float LateStartSeconds = 0.25f;
/// Clips up to this length are held whole, and stay loaded for the next touch until a scene arrives after the one in
/// which they last began. Longer ones, the music above all (a loop of 32 s is 2.8 MB), are streamed.
constexpr float CachedClipSeconds = 1.5f;
/// A clip held whole of at least this many bytes (some 0.7 s) is let go as soon as no voice plays it, and read again at
/// its next touch, a fraction of a millisecond. The allocator maps a block that large on its own and gives it back to
/// the system when it is freed, where a smaller one would stay on the heap.
constexpr std::size_t LetGoAtOnceBytes = std::size_t{64} << 10;
/// A streamed clip is queued in this many pieces of this length, each filled again once it has been heard: a second
/// ahead of the mix.
constexpr int StreamPieces = 4;
constexpr float StreamPieceSeconds = 0.25f;
/// How often a device that mixes on its own thread has its streams topped up, whether or not the game's thread is held
/// up, by a scene's loading for example.
constexpr auto RefillInterval = std::chrono::milliseconds(50);
/// A voice goes to the reverb alone. The library keeps room in each of its voices, all 256 of them, for every send
/// that it offers.
constexpr ALCint UsedSends = 1;
/// Less than the voices of a context take, and more than any other block that making one maps.
constexpr size_t VoicesBytes = size_t{4} << 20;
/// The library plays a centred mono sound this much quieter than one side of a stereo sound.
constexpr float MonoMakeUpGain = 1.68f;

/// The point as the listener hears it.
Vec3 fromListener(Vec3 point) {
    const AudioListener* listener = AudioListener::current();
    if (!listener) return point;
    return glm::inverse(listener->object().rotation()) * (point - listener->object().position());
}

/// The one reverb effect, following the current zone.
class Reverb {
public:
    Reverb() {
        alGenAuxiliaryEffectSlots(1, &slot_);
        alGenEffects(1, &effect_);
        alEffecti(effect_, AL_EFFECT_TYPE, AL_EFFECT_EAXREVERB);
    }
    Reverb(const Reverb&) = delete;
    ~Reverb() {
        alDeleteAuxiliaryEffectSlots(1, &slot_);
        alDeleteEffects(1, &effect_);
    }

    ALuint slot() const { return slot_; }

    void update() {
        const AudioReverbZone* zone = AudioReverbZone::current();
        const float weight = zone ? zone->weightAt(glm::length(fromListener(zone->object().position()))) : 0;
        alAuxiliaryEffectSlotf(slot_, AL_EFFECTSLOT_GAIN, weight);
        if (zone && zone->settings != applied_) apply(zone->settings);
    }

private:
    void apply(const ReverbSettings& settings) {
        const auto level = [&](ALenum name, float millibels) {
            alEffectf(effect_, name, decibelsToGain(millibels / 100));
        };
        level(AL_EAXREVERB_GAIN, settings.room);
        level(AL_EAXREVERB_GAINHF, settings.roomHF);
        level(AL_EAXREVERB_GAINLF, settings.roomLF);
        level(AL_EAXREVERB_REFLECTIONS_GAIN, settings.reflections);
        level(AL_EAXREVERB_LATE_REVERB_GAIN, settings.reverb);
        alEffectf(effect_, AL_EAXREVERB_DECAY_TIME, settings.decayTime);
        alEffectf(effect_, AL_EAXREVERB_DECAY_HFRATIO, settings.decayHFRatio);
        alEffectf(effect_, AL_EAXREVERB_REFLECTIONS_DELAY, settings.reflectionsDelay);
        alEffectf(effect_, AL_EAXREVERB_LATE_REVERB_DELAY, settings.reverbDelay);
        alAuxiliaryEffectSloti(slot_, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(effect_));
        applied_ = settings;
    }

    ALuint slot_ = 0;
    ALuint effect_ = 0;
    std::optional<ReverbSettings> applied_;
};

ALenum formatOf(const AudioClip& clip) {
    return clip.format().channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

/// A long clip on its way to a source, a few pieces at a time. The source must go before it.
class Stream {
public:
    Stream(const AudioClip& clip, ALuint source, std::uint32_t firstFrame, bool loops)
        : reader_(clip),
          source_(source),
          nextFrame_(firstFrame),
          loops_(loops),
          samples_(
              static_cast<std::size_t>(std::lround(StreamPieceSeconds * static_cast<float>(clip.format().sampleRate))) *
              clip.format().channels) {
        alGenBuffers(StreamPieces, pieces_.data());
        for (const ALuint piece : pieces_) {
            if (!queue(piece)) break;
        }
    }
    Stream(const Stream&) = delete;
    ~Stream() { alDeleteBuffers(StreamPieces, pieces_.data()); }

    void setLooping(bool loops) { loops_ = loops; }

    /// Fills again the pieces that have been heard, and starts the source again should it have run dry.
    void topUp() {
        ALint heard = 0;
        alGetSourcei(source_, AL_BUFFERS_PROCESSED, &heard);
        for (; heard > 0; --heard) {
            ALuint piece = 0;
            alSourceUnqueueBuffers(source_, 1, &piece);
            queue(piece);
        }
        ALint queued = 0;
        ALint state = 0;
        alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        if (queued > 0 && state == AL_STOPPED) alSourcePlay(source_);
    }

private:
    /// False, and the piece left out, once the clip has ended or cannot be read.
    bool queue(ALuint piece) {
        const WaveFormat& format = reader_.clip().format();
        std::size_t filled = 0;
        // A loop goes on in the same piece, so that its seam is mixed as it is from a clip held whole.
        while (filled < samples_.size() && !broken_) {
            if (nextFrame_ == format.frames) {
                if (!loops_) break;
                nextFrame_ = 0;
            }
            const std::size_t count = std::min<std::size_t>(samples_.size() - filled,
                                                            std::size_t{format.frames - nextFrame_} * format.channels);
            broken_ = !reader_.read(nextFrame_, std::span(samples_).subspan(filled, count));
            filled += count;
            nextFrame_ += static_cast<std::uint32_t>(count / format.channels);
        }
        if (filled == 0 || broken_) return false;
        alBufferData(piece, formatOf(reader_.clip()), samples_.data(),
                     static_cast<ALsizei>(filled * sizeof(std::int16_t)), format.sampleRate);
        alSourceQueueBuffers(source_, 1, &piece);
        return true;
    }

    AudioClipReader reader_;
    ALuint source_;
    std::uint32_t nextFrame_;
    bool loops_;
    bool broken_ = false;
    std::array<ALuint, StreamPieces> pieces_{};
    std::vector<std::int16_t> samples_;
};

/// The library's sources and buffers, one source for each voice of the scene.
class Channels {
public:
    Channels() = default;
    Channels(const Channels&) = delete;
    ~Channels() {
        for (Channel& channel : channels_) {
            alDeleteSources(1, &channel.source);
            channel.stream.reset();
        }
        for (const auto& [clip, held] : buffers_) alDeleteBuffers(1, &held.buffer);
    }

    void topUpStreams() {
        for (const Channel& channel : channels_) {
            if (channel.stream) channel.stream->topUp();
        }
    }

    void update() {
        reverb_.update();
        for (Channel& channel : channels_) {
            ++channel.updatesUnseen;
            channel.isNew = false;
        }
        for (const AudioSource* source : AudioSource::all()) {
            for (const AudioSource::Voice& voice : source->voices()) mirror(*source, voice);
        }
        bool released = false;
        for (std::size_t i = channels_.size(); i-- > 0;) {
            if (channels_[i].updatesUnseen == 1) alSourcef(channels_[i].source, AL_GAIN, 0);
            if (channels_[i].updatesUnseen > ReleaseUpdates) {
                release(i);
                released = true;
            }
        }
        const bool arrived = std::exchange(loads_, Scenes::loadCount()) != Scenes::loadCount();
        if (released || arrived) letGoOfUnheard();
    }

private:
    struct Channel {
        std::uint64_t serial;
        const AudioClip* clip;
        ALuint source;
        int updatesUnseen = 0;
        /// Began in this update.
        bool isNew = true;
        /// Never played, because another channel began the same sound with it.
        bool isTwin = false;
        /// For a clip too long to hold whole.
        std::unique_ptr<Stream> stream;
    };

    void mirror(const AudioSource& source, const AudioSource::Voice& voice) {
        const auto channel = std::ranges::find(channels_, voice.serial, &Channel::serial);
        if (channel == channels_.end()) return start(source, voice);
        channel->updatesUnseen = 0;
        if (channel->isTwin) return;
        applySettings(*channel, source, voice);
        if (channel->stream) channel->stream->setLooping(source.loops(voice));
    }

    /// A dozen tiles that start to move together would play one clip in phase, twelve times as loud as it was made.
    bool hasJustBegun(const AudioClip* clip) const {
        return std::ranges::any_of(channels_, [&](const Channel& other) { return other.isNew && other.clip == clip; });
    }

    void start(const AudioSource& source, const AudioSource::Voice& voice) {
        ALuint id = 0;
        alGenSources(1, &id);
        if (id == 0) return;
        const bool isTwin = !source.loops(voice) && hasJustBegun(voice.clip);
        Channel& channel =
            channels_.emplace_back(Channel{.serial = voice.serial, .clip = voice.clip, .source = id, .isTwin = isTwin});
        if (isTwin) return;
        const bool isLateStart = voice.position > LateStartSeconds;
        if (voice.clip->length() > CachedClipSeconds) {
            // Where the library would start the whole clip: the frame, and the fraction of one that it resamples from.
            const double start = isLateStart ? double{voice.position} * voice.clip->format().sampleRate : 0;
            const auto firstFrame = static_cast<std::uint32_t>(start);
            channel.stream = std::make_unique<Stream>(*voice.clip, id, firstFrame, source.loops(voice));
            if (start > firstFrame) alSourcedSOFT(id, AL_SAMPLE_OFFSET, start - firstFrame);
        } else {
            alSourcei(id, AL_BUFFER, static_cast<ALint>(bufferFor(*voice.clip)));
            if (isLateStart) alSourcef(id, AL_SEC_OFFSET, voice.position);
        }
        alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alSourcei(id, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
        alSourcef(id, AL_MAX_GAIN, MonoMakeUpGain);
        if (!source.output || source.output->reverb) {
            alSource3i(id, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(reverb_.slot()), 0, AL_FILTER_NULL);
        }
        applySettings(channel, source, voice);
        alSourcePlay(id);
    }

    static void applySettings(const Channel& channel, const AudioSource& source, const AudioSource::Voice& voice) {
        const ALuint id = channel.source;
        const Vec3 offset = fromListener(source.object().position());
        const Vec3 direction = glm::mix(axis::forward, normalized(offset), source.spatialBlend);
        const float makeUp = voice.clip->format().channels == 1 ? MonoMakeUpGain : 1;
        // The library's space is right-handed.
        alSource3f(id, AL_POSITION, direction.x, direction.y, -direction.z);
        alSourcef(id, AL_GAIN, source.gainAt(glm::length(offset)) * makeUp);
        alSourcef(id, AL_PITCH, source.totalPitch());
        // A stream loops as it is filled.
        alSourcei(id, AL_LOOPING, source.loops(voice) && !channel.stream);
    }

    /// A clip held whole, and the scene in which it last began.
    struct Held {
        ALuint buffer = 0;
        int load = 0;
        bool large = false;
    };

    ALuint bufferFor(const AudioClip& clip) {
        Held& held = buffers_[&clip];
        if (held.buffer == 0) {
            const Bytes samples = clip.readSamples();
            held.large = samples.size() >= LetGoAtOnceBytes;
            alGenBuffers(1, &held.buffer);
            alBufferData(held.buffer, formatOf(clip), samples.data(), static_cast<ALsizei>(samples.size()),
                         clip.format().sampleRate);
        }
        held.load = Scenes::loadCount();
        return held.buffer;
    }

    /// Lets go of the clips that no voice plays: the large ones at once, and the touches of the scenes before this one.
    /// A long session would otherwise end up holding every touch of the game, 3.6 MB after the campaign, and a
    /// level 1.8 MB of its own. The next touch reads them again.
    void letGoOfUnheard() {
        std::erase_if(buffers_, [&](const auto& entry) {
            const auto& [clip, held] = entry;
            if (std::ranges::count(channels_, clip, &Channel::clip) > 0) return false;
            if (held.load == loads_ && !held.large) return false;
            alDeleteBuffers(1, &held.buffer);
            return true;
        });
    }

    void release(std::size_t index) {
        alDeleteSources(1, &channels_[index].source);
        channels_.erase(channels_.begin() + static_cast<std::ptrdiff_t>(index));
    }

    Reverb reverb_;
    std::vector<Channel> channels_;
    std::map<const AudioClip*, Held> buffers_;
    /// The scenes that had arrived at the last update.
    int loads_ = 0;
};

}  // namespace

class AudioDevice::Backend {
public:
    /// Takes the device over; null if it is null or unusable. A device that mixes on a thread of its own gets one
    /// that keeps its streams filled; a loopback device's are filled as it is brought up to date.
    static std::unique_ptr<AudioDevice> start(ALCdevice* device, const ALCint* attributes, bool mixesByItself) {
        ALCcontext* context = nullptr;
        // The library clears room for 256 voices as it makes a context, 8 MB in one block, of which the game uses a
        // dozen voices: the rest of that room goes back to the system before any voice plays.
        if (device) releaseRoomClearedBy([&] { context = alcCreateContext(device, attributes); }, VoicesBytes);
        if (!context) {
            if (device) alcCloseDevice(device);
            Log::warning("No sound device: the game will be silent");
            return nullptr;
        }
        auto backend = std::make_unique<Backend>(device, context);
        if (mixesByItself) backend->startRefills();
        return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(backend)));
    }

    Backend(ALCdevice* openDevice, ALCcontext* context) : device(openDevice), context_(context) {
        alcMakeContextCurrent(context);
        // Sources work out their own falloff.
        alDistanceModel(AL_NONE);
        channels.emplace();
    }
    Backend(const Backend&) = delete;
    ~Backend() {
        if (refills_.joinable()) {
            refills_.request_stop();
            refills_.join();
        }
        channels.reset();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device);
    }

    ALCdevice* const device;
    std::optional<Channels> channels;
    /// Held by whatever touches the channels.
    std::mutex mutex;

private:
    void startRefills() {
        refills_ = std::jthread([this](std::stop_token stop) {
            std::unique_lock lock(mutex);
            std::condition_variable_any wake;
            while (!wake.wait_for(lock, stop, RefillInterval, [] { return false; }) && !stop.stop_requested()) {
                channels->topUpStreams();
            }
        });
    }

    ALCcontext* context_;
    std::jthread refills_;
};

// A sound driver that finds no card fills the terminal with complaints. Our own warning says all that matters.
static ALCdevice* openQuietly() {
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(nowhere);
    close(terminal);
    return device;
}

std::unique_ptr<AudioDevice> AudioDevice::open() {
    constexpr ALCint Attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_MAX_AUXILIARY_SENDS, UsedSends, 0};
    return Backend::start(openQuietly(), Attributes, true);
}

std::unique_ptr<AudioDevice> AudioDevice::openLoopback() {
    // clang-format off
    constexpr ALCint Attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_FREQUENCY, LoopbackRate,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
        ALC_MAX_AUXILIARY_SENDS, UsedSends,
        0};
    // clang-format on
    return Backend::start(alcLoopbackOpenDeviceSOFT(nullptr), Attributes, false);
}

AudioDevice::AudioDevice(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {}

AudioDevice::~AudioDevice() = default;

void AudioDevice::update() {
    const std::scoped_lock lock(backend_->mutex);
    alDeferUpdatesSOFT();
    backend_->channels->update();
    alProcessUpdatesSOFT();
    backend_->channels->topUpStreams();
}

void AudioDevice::setPaused(bool paused) {
    if (paused) {
        alcDevicePauseSOFT(backend_->device);
    } else {
        alcDeviceResumeSOFT(backend_->device);
    }
}

std::vector<float> AudioDevice::render(int frames) {
    std::vector<float> mix(static_cast<std::size_t>(frames) * 2);
    alcRenderSamplesSOFT(backend_->device, mix.data(), frames);
    return mix;
}

}  // namespace hx
