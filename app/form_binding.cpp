// The window of a form, both ways between the model and Qt.
#include "app/form_binding.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

#include "app/twips.h"

namespace velmora::app {

using platform::Property;

namespace {

// Where a window of the given outer size placed at pos shows whole on its screen: moved in
// from the edges it crosses, and to the top left corner when it is larger than the screen.
QPoint kept_on_screen(QPoint pos, QSize outer) {
    const QScreen* screen = QGuiApplication::screenAt(pos + QPoint(outer.width() / 2, outer.height() / 2));
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return pos;
    const QRect area = screen->availableGeometry();
    return {std::max(area.left(), std::min(pos.x(), area.right() + 1 - outer.width())),
            std::max(area.top(), std::min(pos.y(), area.bottom() + 1 - outer.height()))};
}

platform::Rect moved_to(platform::Rect r, QPoint pos) {
    r.left = to_twips(pos.x());
    r.top = to_twips(pos.y());
    return r;
}

}  // namespace

QSize ScreenRoom(const QWidget* window) {
    const QScreen* screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    const QSize frame = window->isVisible() ? window->frameGeometry().size() - window->size() : QSize();
    return (screen->availableGeometry().size() - frame).expandedTo(QSize(1, 1));
}

void FormBinding::bind(platform::Form& m, QWidget* window, FormFrame frame) {
    form_ = &m;
    window_ = window;
    frame_ = frame;
    window->setObjectName(QString::fromStdString(m.name()));
    subscription_ = m.observe([this](Property p) { sync(p); });
    for (const Property p : {Property::Caption, Property::Geometry, Property::MousePointer, Property::Visible}) sync(p);
}

void FormBinding::clear() {
    subscription_.reset();
    window_ = nullptr;
    form_ = nullptr;
    if (busy_cursor_) {
        QGuiApplication::restoreOverrideCursor();
        busy_cursor_ = false;
    }
}

void FormBinding::sync(Property p) {
    switch (p) {
        case Property::Caption:
            window_->setWindowTitle(QString::fromStdString(form_->caption()));
            window_->setAccessibleName(QString::fromStdString(form_->caption()));
            break;
        case Property::Geometry: apply_geometry(); break;
        case Property::Visible: apply_visible(); break;
        case Property::MousePointer: apply_pointer(); break;
        default: break;
    }
}

void FormBinding::apply_geometry() {
    placing_window_ = true;
    const platform::Rect r = form_->geometry();
    QSize client(to_pixels(r.width - frame_.width), to_pixels(r.height - frame_.height));
    if (frame_.menu_bar != nullptr) client.rheight() += frame_.menu_bar->sizeHint().height();
    if (frame_.status_bar != nullptr) client.rheight() += frame_.status_bar->sizeHint().height();
    if (!frame_.resizable) {
        if (window_->size() != client || window_->minimumSize() != client) window_->setFixedSize(client);
    } else {
        // A new designed size (the other layout) is taken as it is; a move keeps the user's size.
        const bool redesigned = client != designed_client_;
        designed_client_ = client;
        // On a screen too small for the design the client area scrolls inside a window that fits.
        const QSize room = ScreenRoom(window_);
        const QSize least = frame_.scrolled_client != nullptr ? client.boundedTo(room) : client;
        if (frame_.scrolled_client != nullptr)
            frame_.scrolled_client->setMinimumSize(to_pixels(r.width - frame_.width),
                                                   to_pixels(r.height - frame_.height));
        window_->setMinimumSize(least);
        const bool fixed_height = frame_.fixed_height_when != nullptr && frame_.fixed_height_when->checked();
        window_->setMaximumSize(QWIDGETSIZE_MAX, fixed_height ? client.height() : QWIDGETSIZE_MAX);
        if (redesigned) {
            const QSize chosen = host_.size_choice(client);
            window_->resize(chosen.boundedTo(room).expandedTo(least).boundedTo(window_->maximumSize()));
        } else if (frame_.scrolled_client != nullptr &&
                   (window_->width() > room.width() || window_->height() > room.height())) {
            // Its frame is known once it shows: the window comes within the screen with it.
            window_->resize(window_->size().boundedTo(room).expandedTo(least));
        }
        window_resized();
    }
    const QPoint designed_pos(to_pixels(r.left), to_pixels(r.top));
    const QPoint pos =
        following_user_move_ ? designed_pos : kept_on_screen(designed_pos, window_->frameGeometry().size());
    if (window_->pos() != pos) window_->move(pos);
    placing_window_ = false;
    // The model learns where the window went, as after a user's move.
    if (pos != designed_pos) form_->set_geometry(moved_to(r, pos));
}

void FormBinding::apply_visible() {
    if (!frame_.follow_visibility) return;
    if (form_->visible()) {
        window_->show();
        // Its frame is known once it shows: placed again, so that the frame fits too.
        apply_geometry();
        window_->raise();
        window_->activateWindow();
    } else {
        window_->hide();
    }
}

void FormBinding::apply_pointer() {
    const bool busy = form_->mouse_pointer() == platform::MousePointer::Busy;
    if (busy == busy_cursor_) return;
    busy_cursor_ = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

bool FormBinding::handle_event(QEvent* event) {
    if (form_ == nullptr) return false;
    switch (event->type()) {
        case QEvent::Close: {
            // A copy: the request may close a window whose binder is then unbound.
            const auto request = host_.close_request();
            if (request && !request()) {
                event->ignore();
                return true;
            }
            return false;
        }
        case QEvent::KeyPress: return key_pressed(event);
        case QEvent::Move:
            if (!placing_window_) user_moved();
            return false;
        case QEvent::Resize: window_resized(); return false;
        case QEvent::ActivationChange:
            if (window_->isActiveWindow())
                form_->set_focus();
            else
                form_->clear_focus();
            return false;
        default: return false;
    }
}

// Enter and Escape without modifiers (the keypad's Enter too) press the default and the cancel
// button.
bool FormBinding::key_pressed(QEvent* event) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto mods = key->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier) return false;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return host_.press(ButtonRole::Default);
    if (key->key() == Qt::Key_Escape) return host_.press(ButtonRole::Cancel);
    return false;
}

// The user moved the window: the model keeps where it is, for the windows it places.
void FormBinding::user_moved() {
    const QPoint p = window_->pos();
    const platform::Rect r = form_->geometry();
    if (to_pixels(r.left) == p.x() && to_pixels(r.top) == p.y()) return;
    following_user_move_ = true;
    form_->set_geometry(moved_to(r, p));
    following_user_move_ = false;
}

void FormBinding::window_resized() {
    if (!window_ || !frame_.resizable || designed_client_.isEmpty()) return;
    keep_title_reachable();
    const QSize extra = (window_->size() - designed_client_).expandedTo(QSize(0, 0));
    if (extra == extra_) return;
    extra_ = extra;
    host_.client_resized();
}

// A window made narrower while it stood mostly beyond a screen edge could leave nothing of its
// title bar to take hold of: it is moved in then, whole.
void FormBinding::keep_title_reachable() {
    if (placing_window_ || form_ == nullptr || !window_->isVisible()) return;
    const QScreen* screen = window_->screen();
    if (screen == nullptr) return;
    const QRect frame = window_->frameGeometry();
    const QRect title(frame.left(), frame.top(), frame.width(), 20);
    const QRect seen = title & screen->availableGeometry();
    if (seen.width() >= std::min(50, frame.width()) && seen.height() >= 10) return;
    const QPoint pos = kept_on_screen(window_->pos(), frame.size());
    form_->set_geometry(moved_to(form_->geometry(), pos));
}

}  // namespace velmora::app
