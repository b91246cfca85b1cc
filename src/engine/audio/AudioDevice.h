#pragma once

#include <memory>
#include <vector>

namespace hx {

/// Makes the sources of the scene heard. It only mirrors them: the game runs the same with no device.
/// At most one device is open at a time.
class AudioDevice {
public:
    static constexpr int LoopbackRate = 44100;

    /// The default sound output; null, after a warning, if there is none.
    static std::unique_ptr<AudioDevice> open();
    /// A device whose mix is fetched with `render`.
    static std::unique_ptr<AudioDevice> openLoopback();

    ~AudioDevice();

    /// Brings the output in line with the scene; call it after the steps of each frame.
    void update();
    /// Holds all output, for the time in which the game does not step.
    void setPaused(bool paused);
    /// The next frames of a loopback device's mix, left and right interleaved, not limited to [-1, 1].
    std::vector<float> render(int frames);

private:
    class Backend;
    explicit AudioDevice(std::unique_ptr<Backend> backend);

    std::unique_ptr<Backend> backend_;
};

}  // namespace hx
