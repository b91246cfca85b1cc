/*
 * Keeps a mask 200 texels wide whose alpha drops to zero wherever the brush has been. putBrush
 * sets the brush down, wipeTowards drags it after the pointer and clears a disc at its new place,
 * and isCleared compares the cleared share with a limit.
 */
#include "boxgame/DirtMask.h"

#include "engine/core/Screen.h"
#include "engine/scene/Texture.h"

namespace hx {
namespace {

constexpr int maskWidth = 200;
constexpr float brushRadius = maskWidth * 0.12f;
constexpr float audibleStroke = brushRadius * 0.05f;
constexpr int percentToClear = 60;

}  // namespace

// A 1920 by 1080 screen gives 200 * 1080 / 1920, so 112 rows.
DirtMask::DirtMask()
    : mask(std::make_shared<Texture>(maskWidth, std::max(1, Screen::height * maskWidth / Screen::width), Pixel(255))) {}

bool DirtMask::wipeTowards(Vec2 point) {
    const Vec2 before = brush;
    brush = moveTowards(brush, toTexels(point), brushRadius);

    // Clamped to the mask: a brush at x = 10 with radius 24 would otherwise start at -14.
    const glm::ivec2 first = glm::max(glm::ivec2(brush - brushRadius), glm::ivec2(0));
    const glm::ivec2 last = glm::min(glm::ivec2(brush + brushRadius), glm::ivec2(mask->width(), mask->height()) - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (mask->pixel(x, y).a != 0 && distance(Vec2(x, y), brush) < brushRadius) mask->setPixel(x, y, Pixel(0));
        }
    }
    return distance(brush, before) > audibleStroke;
}

bool DirtMask::isCleared() const {
    const auto wiped = std::ranges::count_if(mask->pixels(), [](Pixel texel) { return texel.a == 0; });
    // With 200 by 112 texels, more than 13440 of the 22400 have to be wiped.
    return wiped > std::ssize(mask->pixels()) * percentToClear / 100;
}

Vec2 DirtMask::toTexels(Vec2 point) const {
    return point * Vec2(mask->width(), mask->height()) / Screen::size();
}

}  // namespace hx
