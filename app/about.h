// Help > About: the version, the licence, the data folder, the currency rates in use and the
// Qt version.
#pragma once

#include <chrono>

#include <QString>
#include <QWidget>

#include "window/application.h"

namespace velmora::app {

// The rates in use: the caption of the rates file last read, else that of the file the
// program would read, with the rates' own date and their age on the day today.
QString RatesInUse(window::Application& app, std::chrono::year_month_day today);

// The About text, as plain lines.
QString AboutText(window::Application& app);

// A small window showing AboutText, not modal; destroyed when closed.
QWidget* ShowAbout(window::Application& app, QWidget* parent);

}  // namespace velmora::app
