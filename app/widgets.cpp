// The small widgets of the view and the pictures its buttons show.
#include "app/widgets.h"

#include "app/theme.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTableView>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>
#include <QVBoxLayout>

namespace velmora::app {

// Gives window a margin-free layout that holds a frameless scroll area, and returns the inner
// widget for the contents. widgetResizable lets the body grow with the window, and scroll bars
// appear only when the body's minimum size is larger than the window. The scroll area is named
// after the window's object name with "Scroller" added.
QWidget* ScrolledBody(QWidget* window) {
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroller = new QScrollArea(window);
    scroller->setObjectName(window->objectName() + QStringLiteral("Scroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    // With no focus on the scroll area, Tab goes straight to the contents.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setAccessibleName(QStringLiteral("Window area"));
    scroller->setWidgetResizable(true);
    auto* body = new QWidget(scroller);
    scroller->setWidget(body);
    outer->addWidget(scroller);
    return body;
}

// Shrinks window to the available area of its screen, or of the primary screen, and then moves it
// so that its frame lies inside that area.
void FitOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect room = screen->availableGeometry();
    // The frame's extra size: the title bar and borders around the client area.
    const QSize border = window->frameGeometry().size() - window->size();
    const QSize fits = window->size().boundedTo(room.size() - border);
    if (fits != window->size()) window->resize(fits);
    const QSize outer = fits + border;
    // For a room 1920 wide and an outer width of 800, x = 1500 is clamped to 1120. The max keeps
    // the upper bound at or above the lower one when the window is still wider than the room, and
    // then x becomes room.left().
    const QPoint at(std::clamp(window->x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width())),
                    std::clamp(window->y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height())));
    if (at != window->pos()) window->move(at);
}

// Adds up each visible column's width, taken as the larger of its content hint and its header
// hint. The result is 0 for any view that isn't a table.
int ColumnsWidth(const QAbstractItemView* view) {
    const auto* table = qobject_cast<const QTableView*>(view);
    if (table == nullptr) return 0;
    const QHeaderView* header = table->horizontalHeader();
    int width = 0;
    for (int c = 0; c < header->count(); ++c)
        if (!header->isSectionHidden(c)) width += std::max(view->sizeHintForColumn(c), header->sectionSizeHint(c));
    return width;
}

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    // Only a left press is remembered, so a release counts as a click only when the press also
    // began on this label.
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Dragging out of the label before the release cancels the click.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) emit clicked();
}

// keyed_ turns on Return, Enter and Space as clicks, and the focus frame drawn in paintEvent.
void ClickLabel::make_keyboard_reachable() {
    keyed_ = true;
    setFocusPolicy(Qt::StrongFocus);
}

// A link is keyboard-reachable and also gets a pointing cursor, the link colour and an underline,
// which changeEvent puts back after each palette or font change.
void ClickLabel::make_link() {
    link_ = true;
    keyed_ = true;
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    apply_link_look();
}

void ClickLabel::apply_link_look() {
    // setPalette and setFont send PaletteChange and FontChange, and styling_ keeps changeEvent
    // from calling this again while they do.
    styling_ = true;
    QPalette pal = palette();
    // ThemeColor is asked for the text ink against the label's backdrop, given the palette's link
    // colour.
    const QColor link = ThemeColor(pal, Ink::Text, Backdrop(this), pal.color(QPalette::Link));
    // The Disabled group is left alone, so a disabled link keeps the disabled look.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) pal.setColor(group, QPalette::WindowText, link);
    setPalette(pal);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    styling_ = false;
}

// The model's colour and font reach the label as a palette and a font: the link look is
// put back over them.
void ClickLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    const auto type = event->type();
    if (link_ && !styling_ && (type == QEvent::PaletteChange || type == QEvent::FontChange)) apply_link_look();
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Only unmodified keys click; Shift+Space and the like go on to QLabel.
    if (keyed_ && event->modifiers() == Qt::NoModifier &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

namespace {

// The text with no break opportunity inside a number and its unit: a no-break space after a
// digit, a word joiner after each "/".
QString quantities_whole(const QString& text) {
    // For example, "5 m/s" becomes "5", a no-break space, "m/", a word joiner, then "s".
    QString out;
    out.reserve(text.size() + 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char(' ') && i > 0 && text[i - 1].isDigit()) {
            out += QChar(0x00A0);
            continue;
        }
        out += c;
        if (c == QLatin1Char('/')) out += QChar(0x2060);
    }
    return out;
}

}  // namespace

void ClickLabel::paintEvent(QPaintEvent* event) {
    // The label draws the text itself only for wrapped plain text with no pixmap. text() keeps its
    // ordinary spaces, and only the drawn copy changes.
    if (whole_quantities_ && wordWrap() && textFormat() != Qt::RichText && pixmap().isNull()) {
        QPainter painter(this);
        style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()) | Qt::TextWordWrap, palette(),
                              isEnabled(), quantities_whole(text()), foregroundRole());
    } else {
        QLabel::paintEvent(event);
    }
    // QLabel draws no focus frame, so one is drawn here for keyboard-reachable labels while they
    // have focus.
    if (!keyed_ || !hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    // Shrinking by one pixel keeps the frame's right and bottom edges inside the contents rect.
    frame.rect = contentsRect().adjusted(0, 0, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

FittedLabel::FittedLabel(QWidget* parent) : ClickLabel(parent) {}

// Lays the text out at the contents width and keeps as many lines as whole line spacings fit in
// the height, at least one. cut_line shortens the last line kept and the others are elided at the
// right. cut is set when lines are dropped or any line is elided.
QStringList FittedLabel::fitted_lines(bool* cut) const {
    const QRect r = contentsRect();
    const QFontMetrics fm = fontMetrics();
    QString text = this->text();
    // QTextLayout always breaks at a line separator, so each newline of the text still starts a
    // new line.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font());
    QTextOption option;
    option.setWrapMode(wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<int> starts;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(r.width());
        starts.push_back(line.textStart());
    }
    layout.endLayout();
    // A contents height of 40 with a line spacing of 15 gives room for 2 lines; a height of 10
    // still gives 1.
    const int room = std::max(1, r.height() / std::max(1, fm.lineSpacing()));
    const int shown = std::min(static_cast<int>(starts.size()), room);
    QStringList lines;
    bool left_out = shown < starts.size();
    for (int i = 0; i < shown; ++i) {
        const int end = i + 1 < starts.size() ? starts[i + 1] : static_cast<int>(text.size());
        // The last line kept takes all the text to the end, so the words of the dropped lines join
        // it and cut_line cuts them away.
        QString line = (i + 1 == shown ? text.mid(starts[i]) : text.mid(starts[i], end - starts[i]));
        if (i + 1 == shown) line.replace(QChar::LineSeparator, QLatin1Char(' '));
        // On the earlier lines, the separator that ended the line is dropped.
        line.remove(QChar::LineSeparator);
        line = line.trimmed();
        const QString elided =
            i + 1 == shown ? cut_line(line, r.width()) : fm.elidedText(line, Qt::ElideRight, r.width());
        if (elided != line) left_out = true;
        lines.push_back(elided);
    }
    if (cut != nullptr) *cut = left_out;
    return lines;
}

QString FittedLabel::cut_line(const QString& line, int width) const {
    const QFontMetrics fm = fontMetrics();
    // A line that fits comes back unchanged, since elidedText leaves fitting text alone.
    if (fm.horizontalAdvance(line) <= width || cut_ == Cut::End) return fm.elidedText(line, Qt::ElideRight, width);
    if (cut_ == Cut::Middle) return fm.elidedText(line, Qt::ElideMiddle, width);
    const qsizetype colon = line.indexOf(QStringLiteral(": "));
    const qsizetype semicolon = line.indexOf(QStringLiteral("; "));
    // In the remaining mode, the text up to the earlier of ": " and "; " is replaced with an
    // ellipsis: "Error: value too large" becomes an ellipsis and "value too large", which is still
    // elided at the right if too wide.
    const qsizetype lead = colon < 0 ? semicolon : semicolon < 0 ? colon : std::min(colon, semicolon);
    if (lead < 0) return fm.elidedText(line, Qt::ElideRight, width);
    return fm.elidedText(QStringLiteral("\u2026") + line.mid(lead + 2), Qt::ElideRight, width);
}

// True when no line was dropped or elided at the current size.
bool FittedLabel::text_fits() const {
    bool cut = false;
    fitted_lines(&cut);
    return !cut;
}

// Draws the fitted lines one line spacing apart, as a block placed by the vertical alignment, with
// each line placed by the horizontal alignment.
void FittedLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    p.setFont(font());
    const QRect r = contentsRect();
    const QStringList lines = fitted_lines(nullptr);
    const int step = fontMetrics().lineSpacing();
    const int height = step * static_cast<int>(lines.size());
    int y = r.top();
    // With contents 50 high and 2 lines of 15, the block is 30 high and centring adds 10.
    if (alignment() & Qt::AlignVCenter)
        y += (r.height() - height) / 2;
    else if (alignment() & Qt::AlignBottom)
        y += r.height() - height;
    const int across = static_cast<int>(alignment() & Qt::AlignHorizontal_Mask);
    for (const QString& line : lines) {
        p.drawText(QRect(r.left(), y, r.width(), step), across | Qt::AlignVCenter, line);
        y += step;
    }
}

// Mouse events pass through the line to the widgets beneath it.
LineWidget::LineWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void LineWidget::set_endpoints(QPoint from, QPoint to) {
    from_ = from;
    to_ = to;
    // One pixel beyond the far ends, so a horizontal or vertical line has room to be drawn.
    const QRect box = QRect(from, to).normalized().adjusted(0, 0, 1, 1);
    setGeometry(box);
    update();
}

void LineWidget::set_color(QColor color) {
    color_ = color;
    update();
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(color_.isValid() ? color_ : palette().color(QPalette::Mid), 1));
    // The endpoints are kept in parent coordinates; subtracting pos() turns them into this
    // widget's.
    painter.drawLine(from_ - pos(), to_ - pos());
}

PicturePanel::PicturePanel(QWidget* parent) : QWidget(parent) {}

void PicturePanel::set_picture_file(const QString& path) {
    if (path == path_) return;
    path_ = path;
    picture_ = QPixmap();
    decoded_size_ = QSize();
    // QImageReader::size reads only the file's header, so the full picture is not decoded here; an
    // empty path leaves no size.
    source_size_ = path.isEmpty() ? QSize() : QImageReader(path).size();
    mean_ = QColor();
    update();
}

void PicturePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Cover the panel, keeping the picture's proportions; the overflow is cut evenly.
    const QSize covered = source_size_.scaled(size(), Qt::KeepAspectRatioByExpanding);
    const QRect target(QPoint((width() - covered.width()) / 2, (height() - covered.height()) / 2), covered);
    // The full picture decoded is some megabytes; at the size shown, a fraction of that.
    const double ratio = devicePixelRatioF();
    const QSize shown = (QSizeF(covered) * ratio).toSize();
    // The picture is never decoded larger than the file itself.
    const QSize pixels = shown.boundedTo(source_size_);
    // The painter hands a copy of a hundred rows or so (fewer where the controls over the
    // panel cut the rows) to worker threads, which it starts for the purpose and keeps: copied
    // in bands of a few rows, the picture costs the idle window no threads.
    constexpr int band = 8;
    // Decoded at the size shown, the picture is copied pixel for pixel, and only its rows the
    // panel shows are kept, from the band the first of them is in: the rows cut off above and
    // below were a quarter of the picture of the compact layout.
    int top = 0;
    int bottom = pixels.height();
    if (pixels == shown) {
        const double above = target.top() * ratio;
        // With ratio 1 and target.top() of -50, top is 50 rounded down to a band, 48, and bottom
        // is ceil(200 + 50) + 1 = 251, within the 300 rows.
        top = std::clamp(static_cast<int>(std::floor(-above)), 0, pixels.height()) / band * band;
        bottom = std::clamp(static_cast<int>(std::ceil(height() * ratio - above)) + 1, top, pixels.height());
    }
    // The file is decoded again only when the size changes or the rows needed reach past those
    // kept, so a repaint inside the kept rows reuses picture_.
    if (has_picture() && (decoded_size_ != pixels || top < kept_top_ || bottom > kept_bottom_)) {
        QImageReader reader(path_);
        reader.setScaledSize(pixels);
        QImage image = reader.read();
        // When the reader returns another size, a null image on failure for instance, all rows are
        // kept and the picture is stretched below.
        decoded_whole_ = image.size() == pixels;
        if (!decoded_whole_ || pixels != shown) {
            top = 0;
            bottom = image.height();
        } else if (top > 0 || bottom < image.height()) {
            image = image.copy(0, top, image.width(), bottom - top);
        }
        picture_ = QPixmap::fromImage(image);
        decoded_size_ = pixels;
        kept_top_ = top;
        kept_bottom_ = bottom;
    }
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (picture_.isNull()) return;
    // The light picture multiplies the dark window colour: its lines stay, its light goes.
    if (IsDarkPalette(QApplication::palette(this))) painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    if (decoded_whole_ && pixels == shown) {
        picture_.setDevicePixelRatio(ratio);
        // Rows are drawn band by band; the source rows start at 0 for kept_top_, and y / ratio
        // turns a device row into a logical offset.
        for (int y = kept_top_; y < kept_bottom_; y += band)
            painter.drawPixmap(QPointF(target.left(), target.top() + y / ratio), picture_,
                               QRectF(0, y - kept_top_, picture_.width(), std::min(band, kept_bottom_ - y)));
    } else {
        // Only a panel larger than the picture itself stretches it, smoothly.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, picture_);
    }
}

// The colour that text over the panel appears against: the mean of the picture decoded at 32x32,
// cached in mean_ until set_picture_file changes the path. A dark palette multiplies it by the
// window colour, as paintEvent does with the picture.
QColor PicturePanel::backdrop() const {
    const QPalette pal = QApplication::palette(this);
    const QColor window = pal.color(QPalette::Window);
    if (!has_picture()) return window;
    if (!mean_.isValid()) {
        QImageReader reader(path_);
        reader.setScaledSize(QSize(32, 32));
        const QImage small = reader.read().convertToFormat(QImage::Format_RGB32);
        double r = 0, g = 0, b = 0;
        for (int y = 0; y < small.height(); ++y)
            for (int x = 0; x < small.width(); ++x) {
                const QColor c = small.pixelColor(x, y);
                r += c.red();
                g += c.green();
                b += c.blue();
            }
        const double n = std::max<qsizetype>(1, small.width() * small.height());
        // A picture that can't be read counts as the window colour.
        mean_ = small.isNull() ? window : QColor(qRound(r / n), qRound(g / n), qRound(b / n));
    }
    if (!IsDarkPalette(pal)) return mean_;
    // Window (40,40,40) and mean (200,180,160) give (31,28,25), as integer division truncates.
    return QColor(window.red() * mean_.red() / 255, window.green() * mean_.green() / 255,
                  window.blue() * mean_.blue() / 255);
}

void PicturePanel::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    // Unlike ClickLabel, no press is tracked: any left release inside the panel is a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

ResultBox::ResultBox(QWidget* parent) : PlainTextEdit(parent) {
    make_read_only();
    document()->setDocumentMargin(2);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    // Read-only: there is nothing to undo, and a replaced text need not be kept.
    document()->setUndoRedoEnabled(false);
    // The document's own signal: the binding writes the text with the box's signals blocked.
    connect(document(), &QTextDocument::contentsChanged, this, &ResultBox::fit_figure);
}

void ResultBox::resizeEvent(QResizeEvent* event) {
    PlainTextEdit::resizeEvent(event);
    fit_figure();
}

void ResultBox::changeEvent(QEvent* event) {
    PlainTextEdit::changeEvent(event);  // a new font is the document's again
    if (event->type() == QEvent::FontChange) fit_figure();
}

// A lone figure, meaning no space or newline once trimmed, that is wider than the room gets the
// document's font shrunk in proportion, but not below half. Room 200 and width 300 make 12 pt into
// 8 pt; a width of 500 gives 0.4, raised to 0.5, so 6 pt. All other text uses the widget's font.
void ResultBox::fit_figure() {
    QFont f = font();
    const QString text = toPlainText();
    // Words (a definition, "5 ft 8.8976 in") wrap between them as they should; a figure may
    // have a blank before it where a sign would stand.
    const QString word = text.trimmed();
    const bool figure = !word.isEmpty() && !word.contains(QLatin1Char(' ')) && !word.contains(QLatin1Char('\n'));
    // The room leaves out the margins on both sides, the cursor and one more pixel.
    const qreal room = viewport()->width() - 2 * document()->documentMargin() - cursorWidth() - 1;
    const qreal wide = figure ? QFontMetricsF(f).horizontalAdvance(text) : 0;
    if (figure && room > 0 && wide > room) {
        const qreal scale = std::max(0.5, room / wide);
        if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * scale);
        else if (f.pixelSize() > 0)
            f.setPixelSize(std::max(1, static_cast<int>(f.pixelSize() * scale)));
    }
    // The font is set only when it differs from the document's current one.
    if (document()->defaultFont() != f) document()->setDefaultFont(f);
}

// Equal text is left alone; otherwise the text is replaced in one edit block, and the cursor and
// both scroll bars go back to the start.
void ResultBox::replace_text(const QString& text) {
    if (text == toPlainText()) return;
    QTextCursor all(document());
    all.beginEditBlock();
    all.select(QTextCursor::Document);
    if (text.isEmpty())
        all.removeSelectedText();
    else
        all.insertText(text);
    all.endEditBlock();
    moveCursor(QTextCursor::Start);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

void ResultBox::set_decimal_comma(bool comma) {
    if (comma == decimal_comma_) return;
    // What is on show came through shown(): undo the old choice, then apply the new one.
    QString text = toPlainText();
    // With commas on, "3,5" is undone to "3.5" because shown("3.5") gives "3,5" back. "a, b"
    // stays, since "a. b" is no figure.
    if (decimal_comma_ && shown(QString(text).replace(QLatin1Char(','), QLatin1Char('.'))) == text)
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    decimal_comma_ = comma;
    const QString t = shown(text);
    if (t != toPlainText()) {
        // Blocking the box's signals keeps this redisplay from signalling as an edit would.
        const QSignalBlocker block(this);
        replace_text(t);
    }
}

QString ResultBox::shown(const QString& model_text) const {
    // A figure is an optional blank or minus, digits, a point, digits, and an optional " x E+nn":
    // "-12.5 x E+03" shows as "-12,5 x E+03", while "12", with no point, is unchanged.
    static const QRegularExpression figure(QStringLiteral("^[ -]?[0-9]*\\.[0-9]+( x E[+-][0-9]+)?$"));
    if (!decimal_comma_ || !figure.match(model_text).hasMatch()) return model_text;
    return QString(model_text).replace(QLatin1Char('.'), QLatin1Char(','));
}

void ResultBox::copy_result() {
    const QTextCursor cursor = textCursor();
    const QString all = toPlainText();
    // A partial selection copies only the selection. No selection, or all of the text selected,
    // copies the whole text without its leading blanks.
    if (cursor.hasSelection() && cursor.selectedText().size() != all.size()) {
        copy();
        return;
    }
    qsizetype first = 0;
    while (first < all.size() && all.at(first) == QLatin1Char(' ')) ++first;
    QGuiApplication::clipboard()->setText(all.mid(first));
}

void ResultBox::keyPressEvent(QKeyEvent* event) {
    // The Copy shortcut goes through copy_result, so it too drops the leading blanks.
    if (event->matches(QKeySequence::Copy)) {
        copy_result();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

namespace {

// Draws at the device pixel ratio of the screen, so the picture stays sharp when scaled.
QIcon draw_icon(const std::function<void(QPainter&)>& draw) {
    // Draws on a 16 by 16 logical grid, at 1x and at 2x.
    QIcon icon;
    for (const int scale : {1, 2}) {
        QPixmap pixmap(16 * scale, 16 * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

namespace {

class CutRowTips : public QObject {
public:
    explicit CutRowTips(QAbstractItemView* view) : QObject(view), view_(view) {}

    // A row gets its tip only when its text is wider than the part of the row on show. Returning
    // true consumes the event; false leaves it to the view's own tooltip handling.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = view_->indexAt(help->pos());
        if (!index.isValid()) return false;
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect row = view_->visualRect(index);
        // Only the part of the row inside the viewport counts, so a row partly scrolled out counts
        // as cut.
        const QRect seen = row.intersected(view_->viewport()->rect());
        // The style's margins take a few pixels on each side of the text.
        const int needed = view_->fontMetrics().horizontalAdvance(text) +
                           2 * view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 4;
        if (needed <= seen.width()) return false;
        // Passing the row's rect hides the tip when the mouse leaves the row.
        QToolTip::showText(help->globalPos(), text, view_->viewport(), row);
        return true;
    }

private:
    QAbstractItemView* view_;
};

}  // namespace

namespace {

// A style icon asked of the style when first needed.
class DeferredStyleIcon : public QIconEngine {
public:
    DeferredStyleIcon(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredStyleIcon(style_, which_); }

private:
    // The icon is fetched on the first call only and then reused.
    const QIcon& icon() {
        // The style may have been replaced since: the application's own then answers.
        if (!read_) icon_ = (style_ ? style_.data() : QApplication::style())->standardIcon(which_);
        read_ = true;
        return icon_;
    }

    // QPointer becomes null when the style is deleted.
    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
    bool read_ = false;
};

class DeferringStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        // Only the two toolbar extension icons are deferred; every other icon comes from the
        // proxied style at once.
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredStyleIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

}  // namespace

// Makes a fresh instance of the current style by its name and installs it wrapped; if the factory
// makes none, the style stays as it is. QApplication takes ownership of the style set.
void DeferStyleIcons() {
    // The style chosen for the application (its -style option included), wrapped.
    if (QStyle* chosen = QStyleFactory::create(QApplication::style()->name()))
        QApplication::setStyle(new DeferringStyle(chosen));
}

// The filter is a child of view and is deleted with it.
void TipCutRows(QAbstractItemView* view) { view->viewport()->installEventFilter(new CutRowTips(view)); }

// The colour a widget's text appears against: Base for line edits, scroll areas and combo boxes,
// Button for push buttons, the backdrop of the nearest PicturePanel above it in the same window,
// and Window otherwise.
QColor Backdrop(const QWidget* w) {
    // The application's palette, not the widget's own: that may still hold colours derived
    // from the palette before.
    const QPalette pal = QApplication::palette(w);
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
        qobject_cast<const QComboBox*>(w))
        return pal.color(QPalette::Base);
    if (qobject_cast<const QPushButton*>(w)) return pal.color(QPalette::Button);
    for (const QWidget* p = w->parentWidget(); p != nullptr && !p->isWindow(); p = p->parentWidget())
        if (const auto* panel = qobject_cast<const PicturePanel*>(p)) return panel->backdrop();
    return pal.color(QPalette::Window);
}

// Draws the named picture in ink on a 16-unit grid; any other name gives a null icon.
QIcon picture_icon(const QString& name, const QColor& ink) {
    if (name == QLatin1String("calculate")) {
        // An outlined calculator body, a filled display bar and two rows of three keys.
        return draw_icon([&](QPainter& p) {
            p.setPen(QPen(ink, 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(2.5, 1.5, 11, 13), 1.5, 1.5);
            p.fillRect(QRectF(4.5, 3.5, 7, 3), ink);
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            for (int row = 0; row < 2; ++row)
                for (int col = 0; col < 3; ++col) p.drawEllipse(QPointF(5.2 + col * 2.8, 9.2 + row * 2.8), 0.9, 0.9);
        });
    }
    if (name == QLatin1String("swap")) {
        // Two arrows, the upper pointing right and the lower pointing left.
        return draw_icon([&](QPainter& p) {
            p.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawLine(QPointF(2.5, 5), QPointF(13, 5));
            p.drawPolyline(QPolygonF({QPointF(10, 2.5), QPointF(13, 5), QPointF(10, 7.5)}));
            p.drawLine(QPointF(13.5, 11), QPointF(3, 11));
            p.drawPolyline(QPolygonF({QPointF(6, 8.5), QPointF(3, 11), QPointF(6, 13.5)}));
        });
    }
    return {};
}

}  // namespace velmora::app
