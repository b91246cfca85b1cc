/*
 * Turns a layer's pattern into single notes with time, pitch, level and pan. For each start in
 * `at`, write chooses a tune if there are notes, else a run if there is a rate, else one note; all
 * three append through add. Apart from the mistuning, random offsets come from the caller's Dice,
 * so one draw more or less shifts those that follow.
 */
#include "Score.h"

#include <string>

namespace hx::sound {
namespace {

constexpr float ConcertPitch = 440;

class ScoreWriter {
public:
    ScoreWriter(const Layer& layer, Dice& dice)
        : pattern_(layer.pattern), pitch_(layer.instrument.pitch), dice_(dice) {}

    std::vector<Note> write(float clipLength) {
        // At least 1, so that a single start gets progress 0 instead of 0 / 0. Three starts get 0,
        // 0.5 and 1.
        const auto last = static_cast<float>(std::max<std::size_t>(pattern_.at.size() - 1, 1));
        for (std::size_t i = 0; i < pattern_.at.size(); ++i) {
            const float start = pattern_.at[i];
            if (!pattern_.notes.empty()) {
                addTune(start);
            } else if (pattern_.rate) {
                addRun(start, pattern_.span > 0 ? pattern_.span : clipLength - start);
            } else {
                add(start, static_cast<float>(i) / last);
            }
        }
        // Moves the score out, so a writer is good for one call.
        return std::move(score_);
    }

private:
    // The reference holds until the next add, which may move the notes.
    Note& add(float time, float progress) {
        return score_.emplace_back(Note{
            .time = std::max(time, 0.0f),
            .semitones = pattern_.contour.at(progress) + pattern_.scatter * dice_.either(),
            .decibels = pattern_.swell.at(progress) - pattern_.accent * dice_.unit(),
            .pan = std::clamp(pattern_.pan + pattern_.width * dice_.either(), -1.0f, 1.0f),
        });
    }

    void addRun(float start, float span) {
        for (float time = 0;;) {
            const float gap = 1 / pattern_.rate.at(time / span);
            // In a loop, a note at the very end would double the first one.
            if (time + gap / 2 > span) return;
            // Jitter delays this note alone; `time` stays on the grid, so delays do not pile up.
            add(start + time + gap * pattern_.jitter * dice_.unit(), time / span);
            time += gap;
        }
    }

    void addTune(float start) {
        float totalBeats = 0;
        for (const Step& step : pattern_.notes) totalBeats += step.beats;
        float time = start, beats = 0;
        for (const Step& step : pattern_.notes) {
            const float progress = beats / totalBeats;
            const float beat = 60 / pattern_.tempo.at(progress);
            for (const int key : step.keys) {
                Note& note = add(time + beat * pattern_.jitter * dice_.unit(), progress);
                // Keys count from A4 but semitones from the instrument's pitch: at a pitch of 220,
                // key 0 becomes 12. Adding keeps the contour and scatter that add has put in.
                note.semitones += static_cast<float>(key) + 12 * std::log2(ConcertPitch / pitch_) + mistuning(key);
                note.held = step.beats * beat;
            }
            time += step.beats * beat;
            beats += step.beats;
        }
    }

    /// A key is always out by the same amount, as the tooth of an old comb would be.
    float mistuning(int key) const { return pattern_.mistune / 100 * Dice(std::to_string(key)).either(); }

    const Pattern& pattern_;
    float pitch_;
    Dice& dice_;
    std::vector<Note> score_;
};

}  // namespace

std::vector<Note> writeScore(const Layer& layer, float clipLength, Dice& dice) {
    return ScoreWriter(layer, dice).write(clipLength);
}

}  // namespace hx::sound
