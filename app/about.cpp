// The About window.
#include "app/about.h"

#include "app/plain_text_paste.h"
#include "app/widgets.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QVBoxLayout>

#include "engine/version.h"
#include "reference/rates_age.h"
#include "reference/rates_file.h"
#include "reference/text_files.h"

namespace velmora::app {
namespace {

// The licence as the project states it: none has been granted yet.
constexpr const char* kLicence = "No licence has been granted: all rights are reserved by the copyright holders.";

// The rates file in folder, its name matched in any letter case; empty when there is none.
QString rates_file_in(const QString& folder) {
    const QString wanted =
        QString::fromUtf8(reference::kRatesFileName.data(), static_cast<qsizetype>(reference::kRatesFileName.size()));
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) return QDir(folder).filePath(name);
    return {};
}

}  // namespace

QString RatesInUse(window::Application& app, std::chrono::year_month_day today) {
    const QString file = rates_file_in(QString::fromStdString(app.rates_folder()));
    std::optional<std::string> caption;
    if (!app.shared().gRatesCaption.empty()) caption = app.shared().gRatesCaption;
    if (!caption && !file.isEmpty()) {
        QFile in(file);
        if (in.open(QIODevice::ReadOnly)) caption = reference::ReadRatesText(in.readAll().toStdString()).caption;
    }
    return QString::fromStdString(reference::DescribeRatesAge(caption, today));
}

QString AboutText(window::Application& app) {
    const QDate today = QDate::currentDate();
    const std::chrono::year_month_day day{std::chrono::year{today.year()},
                                          std::chrono::month{static_cast<unsigned>(today.month())},
                                          std::chrono::day{static_cast<unsigned>(today.day())}};
    QStringList lines;
    lines << QStringLiteral("Velmora %1").arg(QString::fromUtf8(kVersion))
          << QStringLiteral("A unit converter and engineering dictionary.") << QString()
          << QStringLiteral("Copyright 2026 The Velmora developers.") << QString::fromUtf8(kLicence) << QString()
          << QStringLiteral("Data folder: %1").arg(QDir::toNativeSeparators(QString::fromStdString(app.data_folder())))
          << QStringLiteral("Currency rates: %1").arg(RatesInUse(app, day))
          << QStringLiteral("Qt version: %1 (built with %2)")
                 .arg(QString::fromUtf8(qVersion()), QStringLiteral(QT_VERSION_STR));
    return lines.join(QLatin1Char('\n'));
}

QWidget* ShowAbout(window::Application& app, QWidget* parent) {
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("aboutDialog"));
    dialog->setWindowTitle(QStringLiteral("About Velmora"));
    dialog->setAccessibleName(QStringLiteral("About Velmora"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The text wraps to the window's width, a long folder name anywhere if need be, and
    // scrolls up and down only: a large font on a small screen never pushes it sideways.
    const QString about = AboutText(app);
    auto* text = new PlainTextEdit(dialog);
    text->setObjectName(QStringLiteral("aboutText"));
    text->setAccessibleName(QStringLiteral("About"));
    text->make_read_only();
    text->setFrameShape(QFrame::NoFrame);
    text->viewport()->setBackgroundRole(QPalette::Window);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setTabChangesFocus(true);
    text->setPlainText(about);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(text, 1);
    layout->addWidget(buttons);

    // As wide as the longest line where the screen has room, as tall as the text at that width.
    const QFontMetrics metrics(text->font());
    int widest = 0;
    for (const QString& line : about.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int margin = static_cast<int>(std::ceil(2 * text->document()->documentMargin()));
    const QMargins outer = layout->contentsMargins();
    const QScreen* screen = dialog->screen() != nullptr ? dialog->screen() : QGuiApplication::primaryScreen();
    const int room = screen != nullptr ? screen->availableGeometry().width() : widest + margin;
    // A character's width to spare: the box keeps room for its caret.
    const int spare = metrics.averageCharWidth();
    const int text_width = std::min(widest + margin + spare, room - outer.left() - outer.right());
    QTextDocument measure;
    measure.setDefaultFont(text->font());
    measure.setDocumentMargin(text->document()->documentMargin());
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    measure.setDefaultTextOption(wrap);
    measure.setPlainText(about);
    measure.setTextWidth(text_width - spare);
    measure.size();  // lays the text out
    // The box puts its lines a whole line spacing apart.
    int lines = 0;
    for (QTextBlock b = measure.begin(); b.isValid(); b = b.next()) lines += std::max(1, b.layout()->lineCount());
    const int text_height = lines * metrics.lineSpacing() + margin + metrics.lineSpacing() / 2;
    dialog->resize(text_width + outer.left() + outer.right(),
                   text_height + layout->spacing() + buttons->sizeHint().height() + outer.top() + outer.bottom());
    dialog->show();
    FitOnScreen(dialog);
    text->setFocus();
    return dialog;
}

}  // namespace velmora::app
