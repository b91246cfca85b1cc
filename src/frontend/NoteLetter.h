#pragma once

#include <optional>

#include "engine/ui/Rect.h"

namespace hx {

/// The envelope in which a note arrives: it pops in, opens, and lets its paper rise. The notes screen steps it.
class NoteLetter : public Component {
public:
    /// Seconds after the start of the opening at which each stage ends.
    float popInTime = 0.5f;
    float closedTime = 0.9f;
    float openTime = 1.2f;
    float paperUpTime = 2;
    float paperDownTime = 2.6f;
    float hideTime = 0.5f;

    /// The envelope comes from and will leave for these screen positions; zero stands for its home.
    void beginOpening(Vec2 start, Vec2 end);
    void beginClosing();
    /// Each is false once it has finished.
    bool stepOpening();
    bool stepClosing();

    void read(const Data& data) override;

private:
    ui::Rect* piece(std::string_view name) const;
    void showOpenEnvelope(bool shown);
    void placeClosedEnvelope(float size, Vec2 position);
    void glidePaper(float heights, float stageTime);

    float showTimer_ = 0;
    float hideTimer_ = 0;
    float paperOutVel_ = 0;
    std::optional<Vec2> originalLetterClosedSize_;
    Vec2 originalNotePosition_;
    Vec2 startNotePosition_;
    Vec2 endNotePosition_;
};

}  // namespace hx
