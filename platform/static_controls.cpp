// Label, line and picture box models.
#include "platform/static_controls.h"

#include <utility>

namespace velmora::platform {

Label::Label(std::string name) : Control(std::move(name)) {}

void Label::set_caption(std::string caption) { change(caption_, std::move(caption), Property::Caption); }

void Label::click() { raise(on_click); }

// index defaults to -1 in the header, and the endpoints start at (0, 0).
Line::Line(std::string name, int index) : Control(std::move(name)), index_(index) {}

void Line::set_endpoints(int x1, int y1, int x2, int y2) {
    // Setting the same four coordinates notifies nothing. Otherwise all four are stored before the
    // one Endpoints notification, so a watcher reads the whole new line.
    if (x1_ == x1 && y1_ == y1 && x2_ == x2 && y2_ == y2) return;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    notify(Property::Endpoints);
}

PictureBox::PictureBox(std::string name) : Control(std::move(name)) {}

void PictureBox::set_picture(std::string picture) { change(picture_, std::move(picture), Property::Picture); }

void PictureBox::click() { raise(on_click); }

}  // namespace velmora::platform
