// Small widgets the control models need and Qt lacks: a clickable label, a line, a picture
// panel, and the result box whose copy leaves out the leading blank of a number.
#pragma once

#include <QAbstractItemView>
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

#include "app/plain_text_paste.h"

namespace velmora::app {

// The widget a window's layout goes on, inside a scroll area that fills the window: where the
// screen is smaller than the layout's minimum the window fits it and its content scrolls.
QWidget* ScrolledBody(QWidget* window);

// Makes a shown window no larger than the free area of its screen, and moves it onto it whole.
void FitOnScreen(QWidget* window);

// The widest each column of view wants: its contents or its heading, whichever is wider.
int ColumnsWidth(const QAbstractItemView* view);

// A label that reports a left click released over it.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);

    // Looks and acts like a link: link colour, underlined, a pointing hand, reached by Tab and
    // clicked by Enter or Space.
    void make_link();
    // Reached by Tab and clicked by Enter or Space, keeping its look but for the focus frame.
    void make_keyboard_reachable();
    // A wrapped text breaks between words, never inside a quantity: "Density:" over
    // "1260.00 kg/m^3", not "Density: 1260.00 kg/" over "m^3".
    void keep_quantities_whole() { whole_quantities_ = true; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void apply_link_look();

    bool pressed_ = false;
    bool link_ = false;
    bool keyed_ = false;  // Enter and Space click it
    bool styling_ = false;
    bool whole_quantities_ = false;
};

// A label whose text always fits: wrapped at word boundaries when word wrap is on, with the
// last line that fits cut with "..." when the rest does not; the tool tip holds the whole text.
class FittedLabel : public ClickLabel {
    Q_OBJECT
public:
    explicit FittedLabel(QWidget* parent = nullptr);
    // Whether the whole text is drawn at the present size.
    bool text_fits() const;
    // The text as drawn at the present size, its lines joined by "\n".
    QString shown_text() const { return fitted_lines(nullptr).join(QLatin1Char('\n')); }

    // What a line too long for the label keeps. A sentence's end is cut by default; a status
    // sentence ("No conversion from ...: why; nearest: ...") drops its lead-in first, up to its
    // first ": " or "; ", so that the reason shows; a note keeps its start and its end.
    enum class Cut { End, LeadIn, Middle };
    void set_cut(Cut cut) { cut_ = cut; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The lines drawn at the present size; cut is set when text is left out.
    QStringList fitted_lines(bool* cut) const;
    QString cut_line(const QString& line, int width) const;

    Cut cut_ = Cut::End;
};

// A straight line between two points given in the parent's coordinates.
class LineWidget : public QWidget {
    Q_OBJECT
public:
    explicit LineWidget(QWidget* parent = nullptr);

    void set_endpoints(QPoint from, QPoint to);
    // An invalid colour draws in the palette's mid tone.
    void set_color(QColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_;
    QPoint to_;
    QColor color_;
};

// A panel showing a picture file, scaled to cover it; a missing file leaves the plain background.
class PicturePanel : public QWidget {
    Q_OBJECT
public:
    explicit PicturePanel(QWidget* parent = nullptr);

    // Reads only the picture's size here; it is decoded when first painted, at the size it is
    // shown (a hidden panel never decodes it).
    void set_picture_file(const QString& path);
    bool has_picture() const { return !source_size_.isEmpty(); }
    // The colour the panel shows on average, as text on it sees it. In a dark palette the
    // picture is drawn darkened under the window colour, so the palette's light text reads on it.
    QColor backdrop() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString path_;
    QSize source_size_;           // empty when there is no readable picture
    QPixmap picture_;             // decoded at the size last painted, the rows the panel shows
    QSize decoded_size_;          // the size asked of the last decoding, also when it failed
    int kept_top_ = 0;            // the first row of the decoded picture that picture_ holds
    int kept_bottom_ = 0;         // and the row past its last
    bool decoded_whole_ = false;  // the decoding gave the size asked
    mutable QColor mean_;         // the average colour of the picture, read on first asking
};

// A several-line text box for results, read-only but selectable. Ctrl+C with nothing or
// everything selected copies the text without its leading blanks: " 1000.000" pastes as "1000.000".
class ResultBox : public PlainTextEdit {
    Q_OBJECT
public:
    explicit ResultBox(QWidget* parent = nullptr);

    void copy_result();

    // Puts text in place of the whole text as one change, so assistive tools are told of one
    // replacement rather than of a removal and then an insertion; the caret goes to the start.
    void replace_text(const QString& text);

    // With the decimal comma chosen a figure shows "1000,000" where the model holds
    // "1000.000"; text that is no figure (a definition) shows as it is. The same length,
    // so selections map alike. Setting it shows the text on show anew.
    void set_decimal_comma(bool comma);
    QString shown(const QString& model_text) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A figure wider than the box is drawn smaller, down to half, so it stays on the one line
    // the box shows: wrapped, "3.28083989501312E+296" would show without its exponent.
    void fit_figure();

    bool decimal_comma_ = false;
};

// Rows of view whose text does not fit show it whole in a tool tip; other places keep the
// view's own tip.
void TipCutRows(QAbstractItemView* view);

// The pictures command buttons name ("calculate", "swap"), drawn here in ink; a null icon for
// others.
QIcon picture_icon(const QString& name, const QColor& ink);

// Gives the application its style wrapped so that the icons the style reads from picture
// files (the menu bar's overflow button takes one when it is built) are read when first
// painted: reading one such file loads every image plugin to ask which of them reads it.
void DeferStyleIcons();

// The colour that lies behind w's text: the base of a box, a button's face, the picture of
// the panel it stands on, or else the window.
QColor Backdrop(const QWidget* w);

}  // namespace velmora::app
