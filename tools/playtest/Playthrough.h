#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/core/Log.h"
#include "playtest/Trace.h"

namespace hx {

/// The player could not do what it set out to do.
struct PlayFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One run of the real game from process start, at the fixed step and with no display. One exists at a time.
class Playthrough {
public:
    /// Takes the first step, in which the scene arrives. Without a data folder the save lives only in memory.
    /// `prepare` runs before that step, with the save record loaded.
    explicit Playthrough(GameSetup setup, const std::filesystem::path& dataFolder = {},
                         const std::function<void()>& prepare = {});
    Playthrough(const Playthrough&) = delete;
    ~Playthrough();

    /// The only way into the game. The sample takes effect in the next step.
    void post(const InputEvent& event);
    void step();
    /// Feeds in the samples, and plays on for as long as the trace lasts: a solution may watch the ending after its
    /// win.
    void replay(const Trace& trace);

    int frames() const { return trace_.frames; }
    const Trace& trace() const { return trace_; }
    /// "Level51 solved frames=2710 elements=85 warnings=0", or "failed" and the reason.
    std::string report(std::string_view failure = {}) const;

    /// The picture quality, 0 Low to 2 High, that the save starts with, in place of its own.
    static inline std::optional<int> quality;
    /// The level of this run has finished, though a solution may since have watched the game go on to the menu.
    static inline bool levelFinished = false;

    LogCapture log;
    /// Called before and after every step, for recording and measuring.
    std::function<void()> beforeStep, afterStep;

private:
    Trace trace_;
    std::unique_ptr<class Ear> ear_;
};

}  // namespace hx
