// The About window.
#include "app/about.h"

#include "app/widgets.h"

#include <optional>
#include <string>

#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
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
    auto* text = new QLabel(AboutText(app), dialog);
    text->setObjectName(QStringLiteral("aboutText"));
    text->setAccessibleName(QStringLiteral("About"));
    text->setTextFormat(Qt::PlainText);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(ScrolledBody(dialog));
    layout->addWidget(text);
    layout->addWidget(buttons);
    dialog->resize(layout->sizeHint() + QSize(2, 2));
    dialog->show();
    FitOnScreen(dialog);
    return dialog;
}

}  // namespace velmora::app
