// What assistive tools see of the view where Qt's own view of a widget does not say it:
// the result box's text, and which windows are dialogs.
#pragma once

class QWidget;

namespace velmora::app {

// Once per program, before the first window is shown.
void InstallAccessibility();

// A window that assistive tools should report as a dialog.
void ReportAsDialog(QWidget* window);

// A control kept where nobody sees it (above the client area): not shown to assistive tools
// either. Before it is first shown.
void ReportAsUnseen(QWidget* control);

}  // namespace velmora::app
