#pragma once

#include <QDialog>

class QTextBrowser;

// A window's help: what it is for, its keys and mouse actions, where the
// formulas are written, and a way on to the About box (its button, or F1 again).
class HelpWindow : public QDialog
{
  public:
    HelpWindow(const QString& windowTitle, QWidget* parent);
    void setHelp(const QString& html);
    QString plainText() const;

  private:
    QTextBrowser* text_;
};
