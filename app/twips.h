// Model geometry is in twips; widgets take logical pixels, 15 twips to the pixel at the
// design's font. A larger desktop font takes fewer twips to the pixel (LayoutScaleFor), so every
// window and control grows with the text it holds.
#pragma once

#include <cmath>

#include <QRect>

#include "platform/control.h"

class QFont;

namespace velmora::app {

inline constexpr int kTwipsPerPixel = 15;

namespace detail {
// Twips per logical pixel now: kTwipsPerPixel divided by the layout's scale.
inline double twips_per_pixel = kTwipsPerPixel;
}  // namespace detail

// How much larger than designed the layout is drawn for a desktop font: 1 up to 10 points (the
// design fits those), else in proportion to the font's size.
double LayoutScaleFor(const QFont& font);
// Applies a scale to every window built from now on.
void SetLayoutScale(double scale);

// Rounds to the nearest pixel, halves away from zero, so negative positions mirror positive ones.
inline int to_pixels(int twips) {
    const double px = twips / detail::twips_per_pixel;
    return static_cast<int>(px >= 0 ? std::floor(px + 0.5) : -std::floor(-px + 0.5));
}

inline int to_twips(int pixels) { return static_cast<int>(std::lround(pixels * detail::twips_per_pixel)); }

// Edges are rounded rather than sizes, so controls that touch in twips touch on screen.
inline QRect to_pixels(const platform::Rect& r) {
    const int left = to_pixels(r.left);
    const int top = to_pixels(r.top);
    return {left, top, to_pixels(r.left + r.width) - left, to_pixels(r.top + r.height) - top};
}

}  // namespace velmora::app
