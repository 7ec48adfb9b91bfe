// Model geometry is in twips; widgets take logical pixels, 15 twips to the pixel.
#pragma once

#include <QRect>

#include "platform/control.h"

namespace velmora::app {

inline constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel, halves away from zero, so negative positions mirror positive ones.
constexpr int to_pixels(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int to_twips(int pixels) { return pixels * kTwipsPerPixel; }

// Edges are rounded rather than sizes, so controls that touch in twips touch on screen.
inline QRect to_pixels(const platform::Rect& r) {
    const int left = to_pixels(r.left);
    const int top = to_pixels(r.top);
    return {left, top, to_pixels(r.left + r.width) - left, to_pixels(r.top + r.height) - top};
}

}  // namespace velmora::app
