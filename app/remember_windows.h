// The side windows of the remembered work: the history, all units at a glance, and the small
// dialog that removes and reorders favourites.
#pragma once

#include <functional>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "window/all_units.h"
#include "window/conversion_memory.h"

namespace velmora::app {

// Widens window by what its table's columns lack of their contents and headings.
void FitColumns(QWidget* window, const QTableWidget* table);

// Moves side beside the main window where the screen has room, else over it; never larger
// than the screen, and whole on it.
void PlaceBeside(QWidget* side, const QWidget* main);

// Brings a side window to the front; opened for the first time, it is shown beside the main
// window with its table's columns fitted first.
void ShowBeside(QWidget* side, const QTableWidget* table, const QWidget* main);

class HistoryWindow : public QDialog {
public:
    HistoryWindow(window::ConversionMemory& memory, QWidget* parent);
    // Re-reads the history (newest first), keeping the search.
    void refresh();
    const QTableWidget* history_table() const { return table_; }
    std::function<void(const reference::SavedConversion&)> on_rerun;
    std::function<void()> on_clear;

private:
    const reference::SavedConversion* selected() const;
    void copy_selected();

    window::ConversionMemory& memory_;
    QLineEdit* search_;
    QTableWidget* table_;
    std::vector<std::size_t> shown_;
};

class AllUnitsWindow : public QDialog {
public:
    explicit AllUnitsWindow(QWidget* parent);
    void show_table(const window::AllUnitsTable& table);
    const QTableWidget* unit_rows() const { return rows_; }
    // A double click on a row: its unit goes into the to box.
    std::function<void(const std::string& unit)> on_pick;

private:
    void filter();

    window::AllUnitsTable table_;
    QLabel* heading_;
    QLineEdit* filter_;
    QTableWidget* rows_;
};

// Removes and reorders the favourites of memory; changes apply at once.
class FavouritesDialog : public QDialog {
public:
    FavouritesDialog(window::ConversionMemory& memory, QWidget* parent);
    std::function<void()> on_changed;

private:
    void refill(int select);

    window::ConversionMemory& memory_;
    QListWidget* list_;
};

}  // namespace velmora::app
