// Find anything, the forgiving term box, help and About inside the program, the keyboard, the
// accessibility tree and the window icon, through the real widgets.
#include <fstream>
#include <sstream>

#include <QAccessible>
#include <QApplication>
#include <QCompleter>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTreeWidget>

#include "app/about.h"
#include "app/widgets.h"
#include "tests/app/app_fixture.h"

namespace velmora::test {
namespace {

// The Find dialog's tree as "Group: hit | hit; Group: ...", for comparing and for messages.
QString tree_text(const QTreeWidget* tree) {
    // Walks two levels only: each top-level item is a group and its direct children are its hits,
    // so anything nested deeper is left out. For example, a group "Units" with the children "psi
    // (Pressure)" and "bar  (Pressure)" becomes "Units: psi  (Pressure) | bar  (Pressure)", and
    // further groups follow after "; ".
    QStringList groups;
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* group = tree->topLevelItem(g);
        QStringList hits;
        for (int i = 0; i < group->childCount(); ++i) hits << group->child(i)->text(0);
        groups << group->text(0) + QStringLiteral(": ") + hits.join(QStringLiteral(" | "));
    }
    return groups.join(QStringLiteral("; "));
}

// Opens Find the way a user does, with Ctrl+F on the main window, and then types the query one key
// at a time, so whatever the dialog does on each edit runs as it would for real typing. Callers
// can wrap the result in QVERIFY because a failed opening returns null instead of crashing.
app::FindDialog* type_query(AppFixture& fx, const QString& query) {
    QTest::keyClick(fx.main(), Qt::Key_F, Qt::ControlModifier);
    app::FindDialog* find = fx.view().find_dialog();
    // Without this guard, a shortcut that made no dialog would lead to keys sent to a null query
    // box.
    if (find == nullptr) return nullptr;
    QTest::keyClicks(find->query(), query);
    return find;
}

}  // namespace

// Qt Test calls every private slot of this class as one test, and calls cleanup after each one.
// Apart from cleanup, each test builds its own AppFixture, so every test starts from a fresh main
// window.
class FindHelpTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test, not once at the end, so no window from one test can remain as the
    // active window for the next.
    void cleanup();

    void ctrl_f_and_the_find_label_open_find();
    void the_find_label_is_a_link_in_the_tab_order();
    void the_parameter_prompt_opens_and_closes_by_keyboard();
    // Qt Test pairs this _data slot with find_groups_and_ranks_its_hits and runs that test once
    // for each row added here.
    void find_groups_and_ranks_its_hits_data();
    void find_groups_and_ranks_its_hits();
    void in_dictionary_mode_find_speaks_of_terms_first();
    void opening_a_unit_hit_fills_the_from_box_then_the_to_box();
    void opening_a_term_hit_shows_its_definition();
    void the_term_box_completes_and_the_lookup_forgives();
    void help_shows_the_text_inside_the_program();
    void f1_opens_help_at_the_section_of_the_focused_control();
    void about_shows_the_version_and_the_rates_date();
    void focus_starts_in_the_value_box_and_menus_have_access_keys();
    void the_option_pair_is_one_tab_stop();
    void every_control_is_named_in_the_accessibility_tree();
    void every_window_has_the_icon();
};

void FindHelpTest::cleanup() {
    // Closes the Find dialog, help, About and the prompt as well as the main window, since each of
    // these is a top-level widget; otherwise a leftover window could keep activation and make the
    // next qWaitForWindowActive fail.
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
}

void FindHelpTest::ctrl_f_and_the_find_label_open_find() {
    AppFixture fx;
    QVERIFY(QTest::qWaitForWindowActive(fx.main()));
    // The dialog is created lazily: find_dialog stays null until the first Ctrl+F.
    QVERIFY(fx.view().find_dialog() == nullptr);  // nothing of it is made at start

    QTest::keyClick(fx.main(), Qt::Key_F, Qt::ControlModifier);  // compact layout
    app::FindDialog* find = fx.view().find_dialog();
    QVERIFY(find != nullptr);
    QVERIFY(find->isVisible());
    // The search index must already be built by the time the dialog is shown, so the first query
    // does not wait on it.
    QVERIFY(find->index_built());
    QVERIFY(fx.view().search_window() == nullptr);
    QTest::keyClick(find->query(), Qt::Key_Escape);
    QVERIFY(!find->isVisible());

    // F2 leaves the compact layout noted above, which makes Label4 visible so the click can reach
    // it.
    QTest::keyClick(fx.main(), Qt::Key_F2);
    QTest::mouseClick(fx.find<QLabel>("Label4"), Qt::LeftButton);
    QVERIFY(find->isVisible());
    QCOMPARE(fx.view().find_dialog(), find);  // one dialog, shown again
    // The query typed before Escape is gone, so a reopened dialog starts empty;
    // opening_a_unit_hit_fills_the_from_box_then_the_to_box depends on this for its second query.
    QVERIFY(find->query()->text().isEmpty());
    // Neither way of opening Find creates the side-list search window; only the dialog's
    // findSideList button does that.
    QVERIFY(fx.view().search_window() == nullptr);
}

void FindHelpTest::the_find_label_is_a_link_in_the_tab_order() {
    AppFixture fx;
    QVERIFY(QTest::qWaitForWindowActive(fx.main()));
    QTest::keyClick(fx.main(), Qt::Key_F2);
    auto* label = fx.find<QLabel>("Label4");
    // These checks cover the four ways the label looks and acts like a link: the hand cursor, a
    // Tab stop, underlined text and the palette's link colour.
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(label->focusPolicy() & Qt::TabFocus);
    QVERIFY(label->font().underline());
    QCOMPARE(label->palette().color(QPalette::WindowText), label->palette().color(QPalette::Link));
    // Reached from the option pair by Tab; Space and Enter click it.
    fx.find<QWidget>("Option1(0)")->setFocus();
    // Only one Tab is needed because the option pair is a single Tab stop (see
    // the_option_pair_is_one_tab_stop), so the label is the next stop after it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(label));
    // The dialog is hidden after each key, so the Return pass has to open it again instead of
    // finding it still shown from the Space pass.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        QTest::keyClick(label, key);
        app::FindDialog* find = fx.view().find_dialog();
        QVERIFY(find != nullptr && find->isVisible());
        find->hide();
    }
}

// A mass flow to a volume flow needs a density: the label that asks for it is a Tab stop after
// the value box, opened by Space, and Edit's item opens the prompt from anywhere; Escape
// closes it and the focus is back where it was.
void FindHelpTest::the_parameter_prompt_opens_and_closes_by_keyboard() {
    AppFixture fx;
    QVERIFY(QTest::qWaitForWindowActive(fx.main()));
    QTest::keyClick(fx.main(), Qt::Key_F2);
    // Picking this category and then a volume unit in List4 sets up the mass-to-volume case that
    // needs a density.
    QVERIFY(ClickRow(fx.find<QListWidget>("List1"), "Flowrate (Mass or Volume)"));
    QVERIFY(ClickRow(fx.find<QListWidget>("List4"), "m^3/s"));
    auto* value = fx.find<QLineEdit>("Text1");
    value->setFocus();
    TypeInto(value, "2");
    // Enter runs the conversion, and that is what brings up the status label Label1 that asks for
    // the missing value.
    QTest::keyClick(value, Qt::Key_Return);
    auto* label = fx.find<QLabel>("Label1");
    QVERIFY(label->isVisible());
    // Tab from the value box must land on the label, because the label is the next Tab stop.
    QTest::keyClick(value, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(label));
    QTest::keyClick(label, Qt::Key_Space);
    QWidget* prompt = fx.view().density_window();
    QVERIFY(prompt->isVisible());
    // Escape goes to the widget that has focus inside the prompt, or to the prompt itself if none
    // does, so the key is handled by the prompt window.
    QTest::keyClick(prompt->focusWidget() != nullptr ? prompt->focusWidget() : prompt, Qt::Key_Escape);
    QVERIFY(!prompt->isVisible());
    // Focus comes back through events after the prompt hides, so the check polls until it holds
    // instead of testing once.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(label));

    // The Edit item is looked up by its object name; triggering it opens the prompt without going
    // through the label.
    QAction* item = fx.main()->findChild<QAction*>(QStringLiteral("specifyParameter"));
    QVERIFY(item != nullptr && item->isEnabled());
    QCOMPARE(item->text(), QStringLiteral("Specify additional &parameter..."));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    item->trigger();
    QVERIFY(prompt->isVisible());
    QTest::keyClick(prompt->focusWidget() != nullptr ? prompt->focusWidget() : prompt, Qt::Key_Escape);
    QVERIFY(!prompt->isVisible());

    // A conversion that takes no parameter has nothing to specify.
    QVERIFY(ClickRow(fx.find<QListWidget>("List1"), "Length"));
    // After the switch to Length the same action is disabled, because that conversion takes no
    // parameter.
    QVERIFY(!item->isEnabled());
}

void FindHelpTest::find_groups_and_ranks_its_hits_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QString>("first");
    QTest::newRow("psi") << "psi" << QStringList{"Units", "Dictionary terms"} << "psi  (Pressure)";
    // The upper-case query must give the same groups and the same first hit as "psi", so the
    // ranking ignores case.
    QTest::newRow("PSI") << "PSI" << QStringList{"Units", "Dictionary terms"} << "psi  (Pressure)";
    QTest::newRow("reyn") << "reyn" << QStringList{"Units", "Dictionary terms"} << "reyn  (Viscosity)";
    QTest::newRow("tesla") << "tesla" << QStringList{"Units", "Dictionary terms"} << "tesla  (Magnetic flux density)";
    // A query that matches nothing gives no groups and no first hit; the test then checks the
    // message instead.
    QTest::newRow("xyz") << "xyz" << QStringList{} << QString();
}

void FindHelpTest::find_groups_and_ranks_its_hits() {
    QFETCH(QString, query);
    QFETCH(QStringList, groups);
    QFETCH(QString, first);
    AppFixture fx(true);
    QVERIFY(QTest::qWaitForWindowActive(fx.main()));
    app::FindDialog* find = type_query(fx, query);
    QVERIFY(find != nullptr);
    const QTreeWidget* tree = find->results();
    const QString all = tree_text(tree);
    QStringList titles;
    for (int g = 0; g < tree->topLevelItemCount(); ++g)
        titles << tree->topLevelItem(g)->text(0).section(QLatin1String(" ("), 0, 0);
    QVERIFY2(titles == groups, qPrintable(all));
    // With no groups, only the "Nothing found" message is checked, and the test returns before
    // looking for a current item.
    if (groups.isEmpty()) {
        QVERIFY(find->message()->isVisible());
        QCOMPARE(find->message()->text(), QStringLiteral("Nothing found for \"%1\".").arg(query));
        return;
    }
    QVERIFY(!find->message()->isVisible());
    // The first hit must also be the current item, because Return in the query box opens the
    // current item (see the test below).
    QVERIFY2(tree->currentItem() != nullptr && tree->currentItem()->text(0) == first, qPrintable(all));
}

void FindHelpTest::in_dictionary_mode_find_speaks_of_terms_first() {
    AppFixture fx(true);
    QVERIFY(QTest::qWaitForWindowActive(fx.main()));
    QTest::keyClick(fx.main(), Qt::Key_F2);
    QTest::keyClick(fx.main(), Qt::Key_F, Qt::ControlModifier);
    app::FindDialog* find = fx.view().find_dialog();
    auto* prompt = find->findChild<QLabel*>("findPrompt");
    // In converter mode the prompt text names categories before terms.
    QVERIFY(prompt->text().contains(QLatin1String("category")));
    QVERIFY(prompt->text().indexOf(QLatin1String("category")) < prompt->text().indexOf(QLatin1String("term")));
    find->hide();

    QTest::mouseClick(fx.find<QRadioButton>("Option1(1)"), Qt::LeftButton);
    QTest::keyClick(fx.main(), Qt::Key_F, Qt::ControlModifier);
    // The prompt pointer from the first opening is still valid because the dialog is kept and
    // shown again; its text is rewritten for the mode each time it opens.
    QVERIFY(prompt->text().indexOf(QLatin1String("term")) < prompt->text().indexOf(QLatin1String("category")));
    QTest::keyClicks(find->query(), "psi");
    // In dictionary mode the first group for "psi" is the dictionary terms, while in converter
    // mode the data rows expect "Units" first.
    QCOMPARE(find->results()->topLevelItem(0)->text(0).section(QLatin1String(" ("), 0, 0),
             QStringLiteral("Dictionary terms"));
    // The search window over the side list, from the dialog, speaks of terms too.
    QTest::mouseClick(find->findChild<QPushButton*>("findSideList"), Qt::LeftButton);
    QWidget* search = fx.view().search_window();
    QVERIFY(search != nullptr);
    // Opening the search window hides the Find dialog, so the two are never shown together here.
    QVERIFY(!find->isVisible());
    QVERIFY(search->findChild<QLabel*>("Label1(0)")->text().contains(QLatin1String("term")));
}

void FindHelpTest::opening_a_unit_hit_fills_the_from_box_then_the_to_box() {
    AppFixture fx(true);
    QVERIFY(QTest::qWaitForWindowActive(fx.main()));
    QTest::keyClick(fx.main(), Qt::Key_F2);
    app::FindDialog* find = type_query(fx, "psi");
    QVERIFY(find != nullptr);
    // Return in the query box opens the current item, which is the first hit.
    QTest::keyClick(find->query(), Qt::Key_Return);  // opens the first hit
    QVERIFY(!find->isVisible());
    // Opening a unit hit also picks that unit's category, in both the form state and the side
    // list.
    QCOMPARE(fx.form().Combo5.text(), std::string("Pressure"));
    QCOMPARE(fx.find<QListWidget>("List1")->currentItem()->text(), QStringLiteral("Pressure"));
    QCOMPARE(fx.find<QLineEdit>("Text2")->text(), QStringLiteral("psi"));

    // The category is already picked: the next unit goes into the to box, by a double-click.
    find = type_query(fx, "bar");
    QTreeWidget* tree = find->results();
    QTreeWidgetItem* bar = nullptr;
    // MatchRecursive is needed because the hits are child items under their group; if several
    // items match, the last one is kept.
    for (QTreeWidgetItem* item :
         tree->findItems(QStringLiteral("bar  (Pressure)"), Qt::MatchExactly | Qt::MatchRecursive))
        bar = item;
    QVERIFY2(bar != nullptr, qPrintable(tree_text(tree)));
    // The row only gets a valid rectangle once the dialog is on screen, laid out and scrolled to
    // the item; without this the click could land on the wrong row.
    QVERIFY(QTest::qWaitForWindowExposed(find));
    tree->doItemsLayout();
    tree->scrollToItem(bar);
    QVERIFY(tree->visualItemRect(bar).isValid());
    const QPoint at = tree->visualItemRect(bar).center();
    // The single click selects the row before the double-click, as a real mouse would, so the
    // double-click acts on the bar row.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    // If the dialog is still open, the failure message shows both its message text and the current
    // row, to help find the cause.
    QVERIFY2(!find->isVisible(), qPrintable(find->message()->text() + QLatin1Char(' ') + tree->currentItem()->text(0)));
    // The from box still holds psi: because the category was already picked, the second unit goes
    // into Text4, and the result box shows a conversion.
    QCOMPARE(fx.find<QLineEdit>("Text2")->text(), QStringLiteral("psi"));
    QCOMPARE(fx.find<QLineEdit>("Text4")->text(), QStringLiteral("bar"));
    QVERIFY(!Trimmed(fx.find<QPlainTextEdit>("Text3")->toPlainText()).isEmpty());
}

void FindHelpTest::opening_a_term_hit_shows_its_definition() {
    AppFixture fx(true);
    QVERIFY(QTest::qWaitForWindowActive(fx.main()));
    app::FindDialog* find = type_query(fx, "reynolds number");
    QVERIFY(find != nullptr);
    QCOMPARE(find->results()->currentItem()->text(0), QStringLiteral("Reynolds number"));
    QTest::keyClick(find->query(), Qt::Key_Return);
    // Opening a term hit switches to dictionary mode and leaves the compact layout, even though
    // this test never pressed F2.
    QVERIFY(fx.form().dictionary_mode());
    QVERIFY(!fx.form().compact_layout());
    const QString shown = fx.find<QPlainTextEdit>("Text3")->toPlainText();
    QVERIFY2(shown.startsWith(QLatin1String("Reynolds")), qPrintable(shown));
    // The term box shows the picked term from its start, not its scrolled-in end.
    QLineEdit* term = fx.find<QComboBox>("Combo1")->lineEdit();
    QCOMPARE(term->text(), QStringLiteral("Reynolds number"));
    // Cursor position 0 is how the test checks that the start of the term is shown, not its end.
    QCOMPARE(term->cursorPosition(), 0);
}

void FindHelpTest::the_term_box_completes_and_the_lookup_forgives() {
    AppFixture fx(true);
    QVERIFY(QTest::qWaitForWindowActive(fx.main()));
    QTest::keyClick(fx.main(), Qt::Key_F2);
    QTest::mouseClick(fx.find<QRadioButton>("Option1(1)"), Qt::LeftButton);
    auto* term = fx.find<QComboBox>("Combo1");
    QCompleter* completer = term->lineEdit()->completer();
    QVERIFY(completer != nullptr);
    // These three settings together give matching anywhere in a term, in any case, with the
    // choices shown in a popup.
    QCOMPARE(completer->caseSensitivity(), Qt::CaseInsensitive);
    QCOMPARE(completer->filterMode(), Qt::MatchContains);
    QCOMPARE(completer->completionMode(), QCompleter::PopupCompletion);
    // The drop-down shows the longest term whole.
    int widest = 0;
    // Every item is measured with the font of the view itself, so the required minimum width is
    // the pixel width of the widest term in the font it is drawn in.
    for (int i = 0; i < term->count(); ++i)
        widest = std::max(widest, term->view()->fontMetrics().horizontalAdvance(term->itemText(i)));
    QVERIFY2(term->view()->minimumWidth() >= widest, qPrintable(QString::number(term->view()->minimumWidth())));

    // Contains-matching in any case: "number" offers "Reynolds number" among others.
    QTest::keyClicks(term, "NUMBER");
    QVERIFY(completer->popup()->isVisible());
    QStringList offered;
    for (int i = 0; i < completer->completionCount(); ++i) {
        // A completion can only be read through the current row, so each row is selected in turn
        // to collect the full list on offer.
        completer->setCurrentRow(i);
        offered << completer->currentCompletion();
    }
    QVERIFY2(offered.contains(QStringLiteral("Reynolds number")), qPrintable(offered.join('|')));
    // Escape closes the popup, so the Ctrl+A that follows goes to the line edit rather than to the
    // popup.
    QTest::keyClick(completer->popup(), Qt::Key_Escape);

    // The fallback: "reynolds" shows "Reynolds number" and the status line names it.
    auto* result = fx.find<QPlainTextEdit>("Text3");
    auto* status = fx.main()->findChild<QLabel*>("statusText");
    // Ctrl+A selects all of the term box's text, so the next typed letters replace it.
    QTest::keyClick(term->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(term, "reynolds");
    // The popup may or may not show for this text; it is closed first so that Return goes to the
    // term box and does not pick a completion.
    if (completer->popup()->isVisible()) QTest::keyClick(completer->popup(), Qt::Key_Escape);
    QTest::keyClick(term, Qt::Key_Return);
    QVERIFY2(result->toPlainText().startsWith(QLatin1String("Reynolds")), qPrintable(result->toPlainText()));
    // "reynolds" is not a term itself, so the lookup falls back to "Reynolds number", and the
    // status line names both the entry shown and what was typed.
    QCOMPARE(status->text(), QStringLiteral("Showing \"Reynolds number\" for \"reynolds\""));

    // A term that resolves exactly keeps its own entry, and the note goes.
    QTest::keyClick(term->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(term, "g");
    if (completer->popup()->isVisible()) QTest::keyClick(completer->popup(), Qt::Key_Escape);
    QTest::keyClick(term, Qt::Key_Return);
    QVERIFY2(result->toPlainText().contains(QLatin1String("Gram (g)")), qPrintable(result->toPlainText()));
    // An exact match leaves out the "Showing" note that a fallback writes.
    QVERIFY2(!status->text().contains(QLatin1String("Showing")), qPrintable(status->text()));

    // A pick from the popup defines the term picked, once.
    QTest::keyClick(term->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    // The closing bracket is part of the query, so contains matching narrows the offer to terms
    // with "magnetic)".
    QTest::keyClicks(term, "magnetic)");
    QVERIFY(completer->popup()->isVisible());
    // calculate_count is read before the pick so the test can count how many lookups the pick
    // causes.
    const int before = fx.form().calculate_count();
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    QCOMPARE(term->currentText(), QStringLiteral("Reynolds number (magnetic)"));
    QVERIFY2(result->toPlainText().contains(QLatin1String("agnetic")), qPrintable(result->toPlainText()));
    // A popup pick may start at most one lookup; a second one, for example from Return reaching
    // the term box too, would fail here.
    QVERIFY(fx.form().calculate_count() - before <= 1);
}

void FindHelpTest::help_shows_the_text_inside_the_program() {
    AppFixture fx;
    // The shipped help text is written into the fixture's folder before startup, so the help
    // window has real content to load.
    fx.dir.write("help.txt", ShippedFile("help.txt"));
    QVERIFY(QTest::qWaitForWindowActive(fx.main()));
    QVERIFY(fx.view().help_window() == nullptr);
    fx.main()->findChild<QAction*>("helpContents")->trigger();
    app::HelpWindow* help = fx.view().help_window();
    QVERIFY(help != nullptr && help->isVisible());
    // No external launcher call and no fixture dialog call means the help was shown inside the
    // program.
    QVERIFY(fx.launcher.opened.empty() && fx.launcher.starts.empty());
    QVERIFY(fx.dialogs.calls.empty());
    QTextBrowser* text = help->browser();
    QVERIFY(text->toPlainText().contains(QLatin1String("CONVERTING A VALUE")));
    // Every section has a link in the contents.
    QVERIFY(text->toHtml().contains(QLatin1String("href=\"#section-11\"")));
    QVERIFY(text->toPlainText().contains(QLatin1String("9999 (MMMMMMMMMCMXCIX)")));
    QVERIFY(!text->toPlainText().contains(QLatin1String("MMMMM)")));

    // Ctrl+F goes to the find box; Enter finds the word in the text.
    help->activateWindow();
    // The test waits until the help window is active because the main window also takes Ctrl+F,
    // for Find; the key has to reach the help window's shortcut instead.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(help));
    text->setFocus();
    QTest::keyClick(text, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(help->find_box()));
    QTest::keyClicks(help->find_box(), "Duodecimal");
    QTest::keyClick(help->find_box(), Qt::Key_Return);
    // Enter in the find box selects the first match in the text, which shows up as the cursor's
    // selection.
    QCOMPARE(text->textCursor().selectedText(), QStringLiteral("Duodecimal"));
}

void FindHelpTest::f1_opens_help_at_the_section_of_the_focused_control() {
    AppFixture fx;
    fx.dir.write("help.txt", ShippedFile("help.txt"));
    QVERIFY(QTest::qWaitForWindowActive(fx.main()));
    QTest::keyClick(fx.main(), Qt::Key_F2);
    fx.find<QLineEdit>("Text2")->setFocus();
    // F1 is pressed while Text2 has focus, so help opens at the section for that control.
    QTest::keyClick(fx.find<QLineEdit>("Text2"), Qt::Key_F1);
    app::HelpWindow* help = fx.view().help_window();
    QVERIFY(help != nullptr && help->isVisible());
    QTextBrowser* text = help->browser();
    // The section's heading is at the top of the view.
    const QTextCursor top = text->cursorForPosition(QPoint(4, 4));
    QTextCursor line = top;
    line.select(QTextCursor::BlockUnderCursor);
    QVERIFY2(line.selectedText().contains(QLatin1String("WRITING UNIT EXPRESSIONS")), qPrintable(line.selectedText()));
    QVERIFY(fx.launcher.opened.empty() && fx.launcher.starts.empty());
}

void FindHelpTest::about_shows_the_version_and_the_rates_date() {
    AppFixture fx;
    // Five quoted header lines, then a quoted sixth line, then one rate row; the About text must
    // quote that sixth line as the rates' name.
    fx.dir.write("Currency.txt",
                 "\"h1\"\n\"h2\"\n\"h3\"\n\"h4\"\n\"h5\"\n\"ECB reference rates 11 Dec 2026\"\nEuro,0.25\n");
    QVERIFY(QTest::qWaitForWindowActive(fx.main()));
    fx.main()->findChild<QAction*>("helpAbout")->trigger();
    QWidget* about = fx.view().about_window();
    QVERIFY(about != nullptr && about->isVisible());
    const QString text = about->findChild<QPlainTextEdit*>("aboutText")->toPlainText();
    QVERIFY2(text.contains(QLatin1String("Currency rates: ECB reference rates 11 Dec 2026, ")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("all rights are reserved")), qPrintable(text));
    // The About text must also include the running Qt version (from qVersion) and the data folder.
    QVERIFY2(text.contains(QString::fromUtf8(qVersion())), qPrintable(text));
    QVERIFY2(text.contains(QString::fromStdString(fx.app().data_folder())), qPrintable(text));
    // Only the rates' own line is quoted; no "file dated" wording from the file's time may appear.
    QVERIFY2(!text.contains(QLatin1String("file dated")), qPrintable(text));
    // The age counts from the rates' own day to the day given, whatever the clock says.
    using namespace std::chrono;
    // RatesInUse takes the day to count to as an argument: two days after the rates' day gives "2
    // days old", and 80 days after it gives "2 months old" instead of a count of days.
    QCOMPARE(app::RatesInUse(fx.app(), 2026y / December / 13d),
             QStringLiteral("ECB reference rates 11 Dec 2026, 2 days old"));
    QCOMPARE(app::RatesInUse(fx.app(), 2027y / March / 1d),
             QStringLiteral("ECB reference rates 11 Dec 2026, 2 months old"));
}

void FindHelpTest::focus_starts_in_the_value_box_and_menus_have_access_keys() {
    AppFixture fx;
    QVERIFY(QTest::qWaitForWindowActive(fx.main()));
    // At startup the compact layout's value box has focus with all its text selected, so the first
    // keys typed replace the value.
    auto* value = fx.find<QLineEdit>("Text5");  // the compact layout's value box
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(value));
    QCOMPARE(value->selectedText(), value->text());
    QStringList menus;
    for (QAction* a : fx.main()->menuBar()->actions()) menus << a->text();
    QCOMPARE(menus, QStringList({"&File", "&Edit", "&View", "&Help"}));
    // Alt+E opens the Edit menu.
    QTest::keyClick(fx.main(), Qt::Key_E, Qt::AltModifier);
    // The menu popup opens through events, so the test polls until it appears; it is then closed
    // so it does not stay open after the check.
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    // Alt+E opens the popup whose object name is mnuOptionsMenu.
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("mnuOptionsMenu"));
    QApplication::activePopupWidget()->close();
}

void FindHelpTest::the_option_pair_is_one_tab_stop() {
    AppFixture fx;
    QVERIFY(QTest::qWaitForWindowActive(fx.main()));
    QTest::keyClick(fx.main(), Qt::Key_F2);
    auto* converter = fx.find<QRadioButton>("Option1(0)");
    auto* dictionary = fx.find<QRadioButton>("Option1(1)");
    // Only the checked option accepts Tab focus, which keeps the pair as a single Tab stop.
    QVERIFY(converter->focusPolicy() & Qt::TabFocus);
    QVERIFY(!(dictionary->focusPolicy() & Qt::TabFocus));
    converter->setFocus();
    // An arrow key both moves the check and moves the Tab focus policy over to the newly checked
    // button.
    QTest::keyClick(converter, Qt::Key_Right);  // the arrow moves and picks
    QVERIFY(fx.form().dictionary_mode());
    QVERIFY(dictionary->focusPolicy() & Qt::TabFocus);
    QVERIFY(!(converter->focusPolicy() & Qt::TabFocus));
    dictionary->setFocus();
    // Up goes back to the converter option, and exactly one of the two stays checked.
    QTest::keyClick(dictionary, Qt::Key_Up);
    QVERIFY(fx.form().converter_mode());
    QVERIFY(converter->isChecked() && !dictionary->isChecked());
}

void FindHelpTest::every_control_is_named_in_the_accessibility_tree() {
    AppFixture fx;
    QVERIFY(QTest::qWaitForWindowActive(fx.main()));
    QTest::keyClick(fx.main(), Qt::Key_F2);
    QTest::keyClick(fx.main(), Qt::Key_F, Qt::ControlModifier);
    int named = 0;
    // Both the main window and the Find dialog are checked, so the dialog is opened first.
    for (QWidget* window : {static_cast<QWidget*>(fx.main()), static_cast<QWidget*>(fx.view().find_dialog())}) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // Hidden widgets, widgets that cannot take focus, and Qt's own children whose names
            // start with "qt_" are skipped; each remaining widget needs a non-empty accessible
            // name.
            if (!w->isVisible() || w->focusPolicy() == Qt::NoFocus || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(node != nullptr, qPrintable(w->objectName()));
            QVERIFY2(!node->text(QAccessible::Name).isEmpty(),
                     qPrintable(w->objectName() + QLatin1Char(' ') + QLatin1String(w->metaObject()->className())));
            ++named;
        }
    }
    // Requiring more than 15 named widgets keeps the test from passing when the filter above
    // leaves almost nothing to check.
    QVERIFY(named > 15);
}

void FindHelpTest::every_window_has_the_icon() {
    AppFixture fx;
    fx.dir.write("help.txt", ShippedFile("help.txt"));
    QVERIFY(QTest::qWaitForWindowActive(fx.main()));
    QTest::keyClick(fx.main(), Qt::Key_F, Qt::ControlModifier);
    fx.main()->findChild<QAction*>("helpContents")->trigger();
    fx.main()->findChild<QAction*>("helpAbout")->trigger();
    // The density prompt is never opened in this test, but it is still expected to exist here and
    // carry the icon.
    for (QWidget* w :
         {static_cast<QWidget*>(fx.main()), fx.view().density_window(), static_cast<QWidget*>(fx.view().find_dialog()),
          static_cast<QWidget*>(fx.view().help_window()), fx.view().about_window()}) {
        QVERIFY(w != nullptr);
        QVERIFY2(!w->windowIcon().isNull(), qPrintable(w->objectName()));
        // Beyond not being null, the icon must report at least one available size.
        QVERIFY2(!w->windowIcon().availableSizes().isEmpty(), qPrintable(w->objectName()));
    }
}

}  // namespace velmora::test

QTEST_MAIN(velmora::test::FindHelpTest)
#include "find_help_test.moc"
