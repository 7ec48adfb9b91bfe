// Find anything: one search box over the categories, the units and the dictionary terms, with
// the hits grouped and ranked; opening a hit acts on the main window as a user's pick would.
#pragma once

#include <optional>
#include <vector>

#include <QAction>
#include <QDialog>
#include <QList>

#include "window/application.h"
#include "window/find_anything.h"

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmora::app {

class FindDialog : public QDialog {
    Q_OBJECT
public:
    // app must outlive the dialog.
    FindDialog(window::Application& app, QWidget* parent);

    // Shows the dialog with an empty box, its prompt fitted to the mode; the index is built on
    // the first call.
    void start();

    QLineEdit* query() const { return query_; }
    QTreeWidget* results() const { return results_; }
    // Says that nothing was found, or that a hit could not be opened; hidden otherwise.
    QLabel* message() const { return message_; }
    bool index_built() const { return index_.has_value(); }

signals:
    // The search over the side list alone was asked for; the dialog has closed.
    void side_list_search_requested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDialogButtonBox* add_buttons();
    void search();
    void open_item(QTreeWidgetItem* item);
    void open_current();
    const window::FindHit* hit_of(const QTreeWidgetItem* item) const;

    window::Application& app_;
    std::optional<window::FindIndex> index_;
    std::vector<window::FindHit> hits_;  // the tree's hits; each item keeps its position here
    QList<QAction*> commands_;           // the menu commands found, after the hits
    QLabel* prompt_ = nullptr;
    QLineEdit* query_ = nullptr;
    QTreeWidget* results_ = nullptr;
    QLabel* message_ = nullptr;
    QPushButton* open_ = nullptr;
};

}  // namespace velmora::app
