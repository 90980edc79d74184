#pragma once

#include <map>
#include <utility>

#include <QList>
#include <QString>

class QFont;
class QLineEdit;

// The widths fields need so that no text they show is cut. Text widths are
// measured once per font and set of texts, however many fields share them.
class FieldWidths
{
  public:
    // Characters every number input has room for.
    static constexpr int kInputCharacters = 12;

    // The width at which field shows the widest of texts whole; with signRoom, also
    // beside the sign of a refused text that it shows once one is typed.
    int lineEditWidth(const QLineEdit* field, const QList<QString>& texts, bool signRoom = false);

  private:
    int textWidth(const QFont& font, const QList<QString>& texts);

    std::map<std::pair<QString, QString>, int> measured_;
};

// The texts a number input is sized for: kInputCharacters digits.
QList<QString> InputSizingTexts();
