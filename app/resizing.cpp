// Stretching the main window's panels, and remembering its size and place.
#include "app/resizing.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include <QEvent>
#include <QFont>
#include <QScreen>

#include "app/program_settings.h"
#include "app/twips.h"

namespace velmora::app {
namespace {

const char* const kPlaceKey = "window/place";
const char* const kNormalKey = "window/normalSize";
const char* const kCompactKey = "window/compactSize";

// Scales only horizontally, rounding both edges rather than the width, so controls that touch keep
// touching. With left 10, width 20 and scale 1.5, left becomes 15, right 45 and width 30.
QRect scaled_across(const QRect& r, double scale) {
    const int left = static_cast<int>(std::lround(r.left() * scale));
    const int right = static_cast<int>(std::lround((r.left() + r.width()) * scale));
    return {left, r.top(), right - left, r.height()};
}

// The controls in each panel. Controls in neither set keep their designed rectangle.
struct Panels {
    std::unordered_set<const platform::Control*> normal;
    std::unordered_set<const platform::Control*> compact;
    std::unordered_set<const platform::Control*> tall;  // take the extra height
};

Panels panels_of(const window::Form2& f) {
    Panels p;
    p.normal = {&f.Label6,   &f.Option1[0], &f.Option1[1], &f.Label4, &f.Line1[2], &f.Line1[3], &f.List1,
                &f.Text1,    &f.Text2,      &f.Text4,      &f.Text3,  &f.List2,    &f.List4,    &f.Command5,
                &f.Command1, &f.Check1,     &f.Label3,     &f.Label1, &f.Combo1};
    p.compact = {&f.Label5,   &f.Combo2, &f.Text5,  &f.Combo7, &f.Command3, &f.Combo8,  &f.Text6,
                 &f.Command4, &f.Check2, &f.Label2, &f.Label7, &f.Line1[0], &f.Line1[1]};
    p.tall = {&f.List1, &f.List2, &f.List4, &f.Text3};
    return p;
}

}  // namespace

// A pixel-sized font is converted at 96 dpi: 16 px is 12 pt, giving 1.2. The scale never falls
// below 1.
double LayoutScaleFor(const QFont& font) {
    constexpr double kDesignedPoints = 10;
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    return std::max(1.0, points / kDesignedPoints);
}

void SetLayoutScale(double scale) { detail::twips_per_pixel = kTwipsPerPixel / std::max(1.0, scale); }

// Scales across by the panel's widened width over its designed width: a 400-pixel panel with 100
// extra gives 1.25. A panel of zero or negative width returns the design unchanged, avoiding a
// division by zero.
QRect StretchInPanel(const window::Form2& f, bool compact_panel, const QRect& designed, QSize extra) {
    const int width = to_pixels(compact_panel ? f.Picture1.width() : f.Picture2.width());
    if (width <= 0) return designed;
    return scaled_across(designed, static_cast<double>(width + extra.width()) / width);
}

StretchRule MainWindowStretch(const window::Form2& f) {
    // Shared so every copy of the rule uses one set. The rule holds f by reference, so f must
    // outlive it.
    auto panels = std::make_shared<const Panels>(panels_of(f));
    return [&f, panels](const platform::Control& c, const QRect& d, QSize extra) {
        if (&c == &f.Picture2) return QRect(d.topLeft(), d.size() + extra);
        if (&c == &f.Picture1) return QRect(d.left(), d.top(), d.width() + extra.width(), d.height());
        const bool compact = panels->compact.count(&c) != 0;
        if (!compact && panels->normal.count(&c) == 0) return d;
        QRect r = StretchInPanel(f, compact, d, extra);
        // The result box is tall only in Dictionary mode; a one-line box keeps its height.
        const bool tall = panels->tall.count(&c) != 0 && (&c != &f.Text3 || d.height() > 40);
        // Controls in the compact panel never take extra height.
        if (!compact && tall) r.setHeight(d.height() + extra.height());
        return r;
    };
}

class MainWindowMemory::Watch : public QObject {
public:
    explicit Watch(MainWindowMemory& m) : m_(m) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) m_.resized();
        // Returning false lets the resize reach the window as usual.
        return false;
    }

private:
    MainWindowMemory& m_;
};

MainWindowMemory::MainWindowMemory(window::Form2& f, QMainWindow* win, Binder& binder, std::vector<QLabel*> hints)
    : f_(f), win_(win), binder_(binder), hints_(std::move(hints)), watch_(std::make_unique<Watch>(*this)) {
    // Hints are assumed to sit at their designed places now, as later stretches start from these
    // rectangles.
    for (QLabel* h : hints_) hint_places_.push_back(h->geometry());
    compact_ = f_.compact_layout();
    binder_.set_stretch(MainWindowStretch(f_));
    binder_.set_size_choice([this](QSize designed) { return size_for_layout(designed); });
    win_->installEventFilter(watch_.get());
}

MainWindowMemory::~MainWindowMemory() {
    // The size choice captures this, so it is removed before this object goes away.
    binder_.set_size_choice(nullptr);
    if (win_) win_->removeEventFilter(watch_.get());
}

void MainWindowMemory::resized() {
    if (!win_) return;
    // Mid-switch the window has the other layout's designed size: not the user's choice.
    if (f_.compact_layout() == compact_) (compact_ ? compact_size_ : normal_size_) = win_->size();
    const QSize extra = binder_.extra_size();
    for (std::size_t i = 0; i < hints_.size(); ++i)
        hints_[i]->setGeometry(StretchInPanel(f_, i != 0, hint_places_[i], extra));
}

// The model gave a new designed size: the layout on show changed, or start-up laid it out.
QSize MainWindowMemory::size_for_layout(QSize designed) {
    compact_ = f_.compact_layout();
    const QSize wanted = compact_ ? compact_size_ : normal_size_;
    // expandedTo takes the larger of each side: stored 500×300 with designed 600×280 gives
    // 600×300.
    return wanted.isValid() ? wanted.expandedTo(designed) : designed;
}

void MainWindowMemory::restore() {
    const QSettings s = ProgramSettings();
    normal_size_ = s.value(QLatin1String(kNormalKey)).toSize();
    compact_size_ = s.value(QLatin1String(kCompactKey)).toSize();
    const QVariant place = s.value(QLatin1String(kPlaceKey));
    if (place.isValid()) {
        // Through the model, which keeps its windows on a screen.
        const QPoint at = place.toPoint();
        platform::Rect r = f_.form.geometry();
        r.left = to_twips(at.x());
        r.top = to_twips(at.y());
        f_.form.set_geometry(r);
        restored_place_ = true;
    }
    const QSize wanted = f_.compact_layout() ? compact_size_ : normal_size_;
    // The stored size is kept within the window's minimum and maximum sizes.
    if (wanted.isValid()) win_->resize(wanted.expandedTo(win_->minimumSize()).boundedTo(win_->maximumSize()));
}

// Acts once, after restore() placed the window.
void MainWindowMemory::keep_on_screen() {
    if (!win_ || !restored_place_) return;
    restored_place_ = false;
    const QScreen* screen = win_->screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = win_->frameGeometry();
    // The frame is known now that the window shows: in from the edges it crosses.
    const int dx = std::max(area.left() - frame.left(), std::min(0, area.right() - frame.right()));
    // The shift moves the frame in from whichever edge it crosses. With an area spanning 0…1919
    // and a frame spanning 300…2019, dx = max(0−300, min(0, 1919−2019)) = −100.
    const int dy = std::max(area.top() - frame.top(), std::min(0, area.bottom() - frame.bottom()));
    if (dx == 0 && dy == 0) return;
    platform::Rect r = f_.form.geometry();
    r.left += to_twips(dx);
    r.top += to_twips(dy);
    f_.form.set_geometry(r);
}

void MainWindowMemory::save() const {
    if (!win_) return;
    QSettings s = ProgramSettings();
    s.setValue(QLatin1String(kPlaceKey), win_->pos());
    // Only valid sizes are written, so a layout never shown this run keeps its stored size.
    if (normal_size_.isValid()) s.setValue(QLatin1String(kNormalKey), normal_size_);
    if (compact_size_.isValid()) s.setValue(QLatin1String(kCompactKey), compact_size_);
}

}  // namespace velmora::app
