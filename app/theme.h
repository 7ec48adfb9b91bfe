// Colours of the view, taken from the palette in force, so that text stays readable in a
// light and in a dark desktop theme alike.
#pragma once

#include <QColor>
#include <QPalette>

namespace velmora::app {

// What a colour is drawn for, and so how much contrast it needs against what lies behind it.
enum class Ink {
    Text,   // text: at least 4.5:1
    Icon,   // a picture on a button: at least 3:1
    Stale,  // a result no longer current: at least 3:1, and fainter than the current text
};

// The contrast of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// Whether the palette draws light text on a dark window.
bool IsDarkPalette(const QPalette& palette);

// Every colour the view sets comes from here. The designed colour (invalid for none: the
// palette's text colour) is kept where it has the contrast its ink needs against behind; else
// its hue is kept and its lightness moved away from behind's until it has, with a margin;
// a grey that cannot gets the palette's text colour. Stale text is the current colour blended
// toward behind, as far as 3:1 allows.
QColor ThemeColor(const QPalette& palette, Ink ink, const QColor& behind, const QColor& designed = QColor());

}  // namespace velmora::app
