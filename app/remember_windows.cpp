// The history window, the All units window and the favourites dialog.
#include "app/remember_windows.h"

#include <algorithm>
#include <optional>

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QVBoxLayout>

#include "app/qt_text.h"
#include "app/widgets.h"
#include "engine/compared_texts.h"
#include "engine/number_text.h"

namespace velmora::app {
namespace {

QString trimmed(const std::string& s) { return qs(s).trimmed(); }

QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    // Without auto-default, Enter in the search or filter box does not press the first button.
    b->setAutoDefault(false);
    return b;
}

// Builds a read-only table that selects one whole row at a time, with no row-number column.
QTableWidget* table(const QStringList& headings, const char* name, QWidget* parent) {
    auto* t = new QTableWidget(0, static_cast<int>(headings.size()), parent);
    t->setObjectName(QLatin1String(name));
    t->setHorizontalHeaderLabels(headings);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->hide();
    // One line of text a row: the style's default row is nearly twice that.
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    t->horizontalHeader()->setStretchLastSection(true);
    t->setWordWrap(false);
    return t;
}

// Sorts by the number a cell holds (its UserRole), the text where it holds none.
class NumberItem : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    // Cells with a number in UserRole compare numerically, so 9 sorts before 10, where text would
    // put "10" first. Cells without a number compare as text.
    bool operator<(const QTableWidgetItem& other) const override {
        const QVariant a = data(Qt::UserRole);
        const QVariant b = other.data(Qt::UserRole);
        if (a.isValid() && b.isValid()) return a.toDouble() < b.toDouble();
        // Here exactly one side has a number: returns true when this cell is the numbered one, so
        // it sorts before the unnumbered one.
        if (a.isValid() != b.isValid()) return a.isValid();  // failed rows go last
        return QTableWidgetItem::operator<(other);
    }
};

}  // namespace

// Non-modal, so it can stay open beside the main window. on_rerun and on_clear are set by the
// owner, and while unset their buttons do nothing.
HistoryWindow::HistoryWindow(window::ConversionMemory& memory, QWidget* parent) : QDialog(parent), memory_(memory) {
    setObjectName(QStringLiteral("historyWindow"));
    setWindowTitle(QStringLiteral("History"));
    setModal(false);
    auto* layout = new QVBoxLayout(ScrolledBody(this));
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("historySearch"));
    search_->setPlaceholderText(QStringLiteral("Search the history"));
    search_->setClearButtonEnabled(true);
    search_->setAccessibleName(QStringLiteral("Search the history"));
    layout->addWidget(search_);
    table_ = table({QStringLiteral("Time"), QStringLiteral("Input"), QStringLiteral("Result"),
                    QStringLiteral("Density or diameter")},
                   "historyTable", this);
    table_->setAccessibleName(QStringLiteral("History"));
    // Each column as wide as its contents: a stretched last column shrinks below its text
    // ("Density or diameter") when the window is capped to a small screen.
    table_->horizontalHeader()->setStretchLastSection(false);
    layout->addWidget(table_, 1);
    auto* buttons = new QHBoxLayout;
    QPushButton* copy = button(QStringLiteral("&Copy"), "historyCopy", this);
    QPushButton* copy_all = button(QStringLiteral("Copy &all"), "historyCopyAll", this);
    QPushButton* rerun = button(QStringLiteral("&Re-run"), "historyRerun", this);
    QPushButton* clear = button(QStringLiteral("C&lear history..."), "historyClear", this);
    QPushButton* close = button(QStringLiteral("Close"), "historyClose", this);
    for (QPushButton* b : {copy, copy_all, rerun}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(clear);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(search_, &QLineEdit::textChanged, this, [this] { refresh(); });
    connect(copy, &QPushButton::clicked, this, [this] { copy_selected(); });
    // Copy all copies only the rows in shown_, the ones the current search left.
    connect(copy_all, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(qs(memory_.copy_all_text(shown_))); });
    // Shared by the Re-run button and a double-click. It does nothing without a valid selection or
    // without on_rerun.
    const auto rerun_selected = [this] {
        if (const reference::SavedConversion* c = selected(); c != nullptr && on_rerun) on_rerun(*c);
    };
    connect(rerun, &QPushButton::clicked, this, rerun_selected);
    connect(table_, &QTableWidget::cellDoubleClicked, this, rerun_selected);
    connect(clear, &QPushButton::clicked, this, [this] {
        if (on_clear) on_clear();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    resize(640, 360);
    refresh();
}

// shown_ holds indexes into memory_.history() in search_history's order, and each row maps to one
// of them. setItem replaces the previous items, so the table is rebuilt in place.
void HistoryWindow::refresh() {
    // The selection stays on the conversion it was on, not on a row number: a new entry comes
    // in at the top, and a Re-run's own entry is the same conversion again.
    std::optional<reference::SavedConversion> was;
    if (const reference::SavedConversion* c = selected()) was = *c;
    shown_ = memory_.search_history(search_->text().toStdString());
    table_->setRowCount(static_cast<int>(shown_.size()));
    int row = 0;
    for (const std::size_t i : shown_) {
        const reference::SavedConversion& c = memory_.history()[i];
        // The Input cell reads "<value and from> → <to>  (<category>)".
        const QString input = qs(reference::ValueAndFrom(c)) + QStringLiteral(" \u2192 ") + qs(c.to) +
                              QStringLiteral("  (") + qs(c.category) + QLatin1Char(')');
        QString parameter;
        // The last column stays empty for a conversion with no parameter kind.
        if (!c.parameter_kind.empty())
            parameter = qs(c.parameter_kind) + QLatin1Char(' ') + trimmed(c.parameter_amount) + QLatin1Char(' ') +
                        qs(c.parameter_unit);
        const QString cells[] = {qs(c.time), input, trimmed(c.result), parameter};
        for (int col = 0; col < 4; ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            item->setToolTip(cells[col]);
            table_->setItem(row, col, item);
        }
        ++row;
    }
    // Columns are sized to their contents because the constructor turned off stretching of the
    // last column.
    table_->resizeColumnsToContents();
    // Without an earlier selection found again, the first row is selected, or none when the table
    // is empty.
    int select = row > 0 ? 0 : -1;
    if (was) {
        for (std::size_t k = 0; k < shown_.size(); ++k)
            if (window::SameConversion(memory_.history()[shown_[k]], *was)) {
                select = static_cast<int>(k);
                break;
            }
    }
    if (select >= 0) table_->setCurrentCell(select, 0);
}

// Widens the window only, never narrowing it. Columns 700 wide in a 600-wide viewport widen it by
// 100.
void FitColumns(QWidget* window, const QTableWidget* table) {
    const int missing = ColumnsWidth(table) - table->viewport()->width();
    if (missing > 0) window->resize(window->width() + missing, window->height());
}

const reference::SavedConversion* HistoryWindow::selected() const {
    const int row = table_->currentRow();
    if (row < 0 || row >= static_cast<int>(shown_.size())) return nullptr;
    // The rows may be older than the history: cleared or cut since they were shown.
    const std::size_t i = shown_[static_cast<std::size_t>(row)];
    if (i >= memory_.history().size()) return nullptr;
    return &memory_.history()[i];
}

void HistoryWindow::copy_selected() {
    if (const reference::SavedConversion* c = selected())
        QApplication::clipboard()->setText(qs(window::ConversionMemory::copy_text(*c)));
}

// Non-modal. Its rows come from show_table, and on_pick, when set, receives the unit text of a
// double-clicked row.
AllUnitsWindow::AllUnitsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("allUnitsWindow"));
    setWindowTitle(QStringLiteral("All units"));
    setModal(false);
    auto* layout = new QVBoxLayout(ScrolledBody(this));
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("allUnitsHeading"));
    heading_->setWordWrap(true);
    layout->addWidget(heading_);
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("allUnitsFilter"));
    filter_->setPlaceholderText(QStringLiteral("Type to filter the units"));
    filter_->setClearButtonEnabled(true);
    filter_->setAccessibleName(QStringLiteral("Filter the units"));
    layout->addWidget(filter_);
    rows_ = table({QStringLiteral("Unit"), QStringLiteral("Result")}, "allUnitsTable", this);
    rows_->setAccessibleName(QStringLiteral("The value in every unit"));
    // In the category's order until the user sorts by a column.
    rows_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    rows_->setSortingEnabled(true);
    layout->addWidget(rows_, 1);
    auto* buttons = new QHBoxLayout;
    QPushButton* copy = button(QStringLiteral("&Copy row"), "allUnitsCopy", this);
    QPushButton* copy_all = button(QStringLiteral("Copy &all"), "allUnitsCopyAll", this);
    QPushButton* close = button(QStringLiteral("Close"), "allUnitsClose", this);
    buttons->addWidget(copy);
    buttons->addWidget(copy_all);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(filter_, &QLineEdit::textChanged, this, [this] { filter(); });
    connect(copy, &QPushButton::clicked, this, [this] {
        const int row = rows_->currentRow();
        if (row < 0) return;
        // Copies the current row as unit, tab, result and newline.
        QApplication::clipboard()->setText(rows_->item(row, 0)->text() + QLatin1Char('\t') +
                                           rows_->item(row, 1)->text() + QLatin1Char('\n'));
    });
    connect(copy_all, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(qs(window::AllUnitsText(table_))); });
    connect(rows_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (on_pick && rows_->item(row, 0) != nullptr) on_pick(rows_->item(row, 0)->text().toStdString());
    });
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    resize(420, 480);
}

// Keeps t for Copy all. Sorting is off while filling, because with it on Qt re-sorts after each
// setItem and rows would move under the loop's row index. Turning it back on re-sorts by the
// user's chosen column.
void AllUnitsWindow::show_table(const window::AllUnitsTable& t) {
    table_ = t;
    QString heading;
    if (!t.category.empty())
        heading =
            trimmed(t.value) + QLatin1Char(' ') + qs(t.from) + QStringLiteral(" in every unit of ") + qs(t.category);
    // The note goes on its own line under the heading, or stands alone when there is no category.
    if (!t.note.empty()) heading += (heading.isEmpty() ? QString() : QStringLiteral("\n")) + qs(t.note);
    heading_->setText(heading);
    const bool sorting = rows_->isSortingEnabled();
    rows_->setSortingEnabled(false);
    rows_->setRowCount(static_cast<int>(t.rows.size()));
    int row = 0;
    for (const window::AllUnitsRow& r : t.rows) {
        auto* unit = new QTableWidgetItem(qs(r.unit));
        // A unit that does not convert shows an em dash and gets no UserRole number, so NumberItem
        // sorts it after the numbered rows.
        auto* result = new NumberItem(r.ok ? trimmed(r.shown) : QStringLiteral("\u2014"));
        if (r.ok) {
            result->setToolTip(trimmed(r.full));
            // Results in the number-formats category get no number and so sort as text.
            if (t.category != engine::kNumberFormats) result->setData(Qt::UserRole, engine::LeadingNumber(r.full));
        } else {
            result->setToolTip(QStringLiteral("This unit does not convert from ") + qs(t.from));
        }
        result->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rows_->setItem(row, 0, unit);
        rows_->setItem(row, 1, result);
        ++row;
    }
    rows_->setSortingEnabled(sorting);
    rows_->resizeColumnToContents(0);
    // The filter runs again so the new rows follow the text already typed.
    filter();
}

// Hides rows whose unit does not contain the text, ignoring case: "met" keeps "metre" and
// "kilometre". An empty filter shows every row.
void AllUnitsWindow::filter() {
    const QString wanted = filter_->text().trimmed();
    for (int row = 0; row < rows_->rowCount(); ++row) {
        const QTableWidgetItem* unit = rows_->item(row, 0);
        rows_->setRowHidden(
            row, !wanted.isEmpty() && unit != nullptr && !unit->text().contains(wanted, Qt::CaseInsensitive));
    }
}

// Each button changes memory_ directly, refills the list from it and calls on_changed, so the
// caller sees every step.
FavouritesDialog::FavouritesDialog(window::ConversionMemory& memory, QWidget* parent)
    : QDialog(parent), memory_(memory) {
    setObjectName(QStringLiteral("favouritesDialog"));
    setWindowTitle(QStringLiteral("Organise favourites"));
    auto* layout = new QHBoxLayout(ScrolledBody(this));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("favouritesList"));
    list_->setAccessibleName(QStringLiteral("Favourites"));
    layout->addWidget(list_, 1);
    auto* side = new QVBoxLayout;
    QPushButton* up = button(QStringLiteral("Move &up"), "favouriteUp", this);
    QPushButton* down = button(QStringLiteral("Move &down"), "favouriteDown", this);
    QPushButton* remove = button(QStringLiteral("&Remove"), "favouriteRemove", this);
    QPushButton* close = button(QStringLiteral("Close"), "favouritesClose", this);
    close->setDefault(true);
    for (QPushButton* b : {up, down, remove}) side->addWidget(b);
    side->addStretch(1);
    side->addWidget(close);
    layout->addLayout(side);
    // When memory_ refuses the move, nothing is refilled or reported. Otherwise the selection
    // follows the moved entry: row 2 moved up reselects row 1.
    const auto move = [this](int step) {
        const int row = list_->currentRow();
        if (row < 0 || !memory_.move_favourite(static_cast<std::size_t>(row), step)) return;
        refill(row + step);
        if (on_changed) on_changed();
    };
    connect(up, &QPushButton::clicked, this, [move] { move(-1); });
    connect(down, &QPushButton::clicked, this, [move] { move(+1); });
    connect(remove, &QPushButton::clicked, this, [this] {
        const int row = list_->currentRow();
        if (row < 0) return;
        memory_.remove_favourite(static_cast<std::size_t>(row));
        // The selection stays at the same position, now the next entry. Removing the last of five
        // (row 4) clamps it to row 3.
        refill(row);
        if (on_changed) on_changed();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    refill(0);
    resize(440, 280);
}

void FavouritesDialog::refill(int select) {
    list_->clear();
    for (const reference::SavedConversion& c : memory_.favourites())
        list_->addItem(qs(window::ConversionMemory::favourite_caption(c)));
    // clamp keeps the selection inside the list. An empty list selects nothing.
    if (list_->count() > 0) list_->setCurrentRow(std::clamp(select, 0, list_->count() - 1));
}

// Tries 8 pixels right of the main frame, top-aligned. The side is capped to the screen's width
// and to 4/5 of its height. If it would cross the right edge, it moves over the main window at an
// offset of 40,40, then is clamped to lie whole on the screen.
void PlaceBeside(QWidget* side, const QWidget* main) {
    const QRect frame = main->frameGeometry();
    const QScreen* screen = main->screen();
    QPoint at(frame.right() + 8, frame.top());
    if (screen == nullptr) {
        side->move(at);
        return;
    }
    const QRect room = screen->availableGeometry();
    // border is the frame's extra size, title bar and edges, which is known only once the window
    // is shown.
    const QSize border = side->frameGeometry().size() - side->size();
    side->resize(std::min(side->width(), room.width() - border.width()),
                 std::min(side->height(), room.height() * 4 / 5));
    const QSize outer = side->size() + border;
    // QRect's right() is left+width−1, hence the +1. With room 0…1919, a main frame ending at 1500
    // and a side 500 wide, 1508+500 exceeds 1920, so the fallback is used.
    if (at.x() + outer.width() > room.right() + 1) at = frame.topLeft() + QPoint(40, 40);
    // max() keeps the clamp's range valid when the window is wider than the room, pinning it to
    // the left edge.
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width())));
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height())));
    side->move(at);
}

// The window is shown before fitting and placing, so the viewport and frame have their real sizes.
// Later calls only raise it, so a window the user moved stays put.
void ShowBeside(QWidget* side, const QTableWidget* table, const QWidget* main) {
    if (!side->isVisible()) {
        side->show();
        FitColumns(side, table);
        PlaceBeside(side, main);
    }
    side->raise();
    side->activateWindow();
}

}  // namespace velmora::app
