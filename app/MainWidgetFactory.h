#pragma once

class QWidget;

// Creates the program's main window, or returns null when this build has none; start-up
// then ends without an event loop.
QWidget* CreateMainWidget();
