// Label, line and picture box models: controls that show something and may be clicked.
#pragma once

#include <functional>
#include <string>

#include "platform/control.h"

namespace velmora::platform {

class Label : public Control, public Captioned {
public:
    explicit Label(std::string name);

    const std::string& caption() const noexcept override { return caption_; }
    void set_caption(std::string caption);

    // A user's click, reported by the view.
    void click();
    std::function<void()> on_click;

private:
    std::string caption_;
};

// A straight line from (x1, y1) to (x2, y2) in twips, drawn in the fore colour.
class Line : public Control {
public:
    explicit Line(std::string name, int index = -1);

    int index() const noexcept { return index_; }
    int x1() const noexcept { return x1_; }
    int y1() const noexcept { return y1_; }
    int x2() const noexcept { return x2_; }
    int y2() const noexcept { return y2_; }
    void set_endpoints(int x1, int y1, int x2, int y2);

private:
    int index_;
    int x1_ = 0;
    int y1_ = 0;
    int x2_ = 0;
    int y2_ = 0;
};

// A panel that shows a picture file and holds other controls.
class PictureBox : public Control {
public:
    explicit PictureBox(std::string name);

    // Path of the picture file; empty for none. A file that cannot be loaded shows nothing.
    const std::string& picture() const noexcept { return picture_; }
    void set_picture(std::string picture);

    void click();
    std::function<void()> on_click;

private:
    std::string picture_;
};

}  // namespace velmora::platform
