#pragma once

class QDialog;
class QWidget;

// Where the program lives on the web, as its metainfo names them.
inline constexpr const char* kHomePage = "https://ondel.org/";
inline constexpr const char* kBugTracker = "https://ondel.org/git/ondel/issues";

// Opens the About box over parent, once: its version, licence, home page and
// bug tracker, and a button for Qt's own About. Escape closes it.
QDialog* ShowAbout(QWidget* parent);
