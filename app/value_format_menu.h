// View > Number format and View > Inch fractions: how values are read and results
// written. Both choices are kept in the user's settings.
#pragma once

#include <memory>
#include <vector>

#include <QAction>
#include <QMainWindow>

#include "window/application.h"

namespace velmora::app {

class ValueFormatMenu {
public:
    enum class NumberFormat { Point, Comma, System };

    // Adds both submenus to win's View menu and applies the remembered choices.
    ValueFormatMenu(window::Application& app, QMainWindow* win);
    ~ValueFormatMenu();
    ValueFormatMenu(const ValueFormatMenu&) = delete;
    ValueFormatMenu& operator=(const ValueFormatMenu&) = delete;

    // Each recalculates at once in Converter mode.
    void set_number_format(NumberFormat format);
    void set_inch_fraction(int n);  // 0 (off), 8, 16, 32 or 64

    // Whether the system's locale writes a decimal comma.
    static bool SystemUsesComma();

private:
    void recalculate();
    // The result boxes show figures with the separator chosen.
    void show_separator();

    window::Application& app_;
    QMainWindow* win_;
    std::vector<QAction*> format_actions_;
    std::vector<QAction*> fraction_actions_;
    std::unique_ptr<QObject> context_;
};

}  // namespace velmora::app
