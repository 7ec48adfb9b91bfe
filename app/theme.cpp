// Colours from the palette: the contrast rule of the view.
#include "app/theme.h"

#include <cmath>

namespace velmora::app {
namespace {

double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) + 0.0722 * channel(rgb.blue());
}

QColor blend(const QColor& from, const QColor& to, double t) {
    const auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

// The least contrast each ink needs, and what a colour made readable aims at: a little more,
// so that anti-aliased edges still reach the least.
double needed(Ink ink) { return ink == Ink::Text ? 4.5 : 3.0; }
double aimed(Ink ink) { return ink == Ink::Text ? 6.0 : 4.5; }
// Stale text fades to here: above 3:1 by the same margin.
constexpr double kStaleContrast = 3.4;

// designed with its lightness moved away from behind's until it reaches aim; invalid when
// even the far end does not reach the least needed.
QColor made_readable(const QColor& designed, const QColor& behind, double least, double aim) {
    const QColor hsl = designed.toHsl();
    const bool lighter = luminance(behind) < 0.18;
    QColor best;
    for (int step = 1; step <= 100; ++step) {
        const double l = hsl.lightnessF() + (lighter ? 1.0 - hsl.lightnessF() : -hsl.lightnessF()) * step / 100.0;
        const QColor c = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), static_cast<float>(l)).toRgb();
        const double ratio = ContrastRatio(c, behind);
        if (ratio >= least && !best.isValid()) best = c;
        if (ratio >= aim) return c;
    }
    return best;
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDarkPalette(const QPalette& palette) {
    return luminance(palette.color(QPalette::Window)) < luminance(palette.color(QPalette::WindowText));
}

QColor ThemeColor(const QPalette& palette, Ink ink, const QColor& behind, const QColor& designed) {
    const QColor text = palette.color(QPalette::Text);
    const QColor window_text = palette.color(QPalette::WindowText);
    const QColor plain = ContrastRatio(text, behind) >= ContrastRatio(window_text, behind) ? text : window_text;
    if (ink == Ink::Stale) {
        // As faint as 3:1 allows, blended toward what lies behind so it keeps its hue.
        const QColor current = ThemeColor(palette, Ink::Text, behind, designed);
        QColor faint = current;
        for (int step = 1; step <= 50; ++step) {
            const QColor c = blend(current, behind, step / 100.0);
            if (ContrastRatio(c, behind) < kStaleContrast) break;
            faint = c;
        }
        return faint;
    }
    // A see-through colour is judged as it shows over what lies behind.
    QColor wanted = designed.isValid() ? designed.toRgb() : plain;
    if (wanted.alpha() < 255)
        wanted = blend(behind, QColor(wanted.red(), wanted.green(), wanted.blue()), wanted.alphaF());
    if (ContrastRatio(wanted, behind) >= needed(ink)) return wanted;
    // Black or white is the design's plain text: the palette's own text then.
    const bool plain_designed = wanted == QColor(Qt::black) || wanted == QColor(Qt::white);
    if (plain_designed && ContrastRatio(plain, behind) >= needed(ink)) return plain;
    const QColor readable = made_readable(wanted, behind, needed(ink), aimed(ink));
    return readable.isValid() ? readable : plain;
}

}  // namespace velmora::app
