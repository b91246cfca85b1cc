#pragma once

namespace hx {

/// How a swipe turns a row of pages. Positions run from 0 at the first page to 1 at the last.
struct PageDrag {
    bool dragging = false;
    float beginDragPosition = 0;
    float dragChanged = 0;
    /// The sum of the changes during a drag, and the velocity of the snap after it.
    float velocity = 0;
    float lastChange = 0;
    int oldPage = 0;

    static int nearestPage(float position, float pageCount);

    void begin(float position, float pageCount);
    /// The position once the finger has moved right by so many pixels.
    float drag(float pixels, float pageCount);
    /// The page to snap to.
    int end(int pagesAvailable);
    /// One step of the snap.
    float snap(float position, float target);
};

}  // namespace hx
