#include "Retype.h"

#include <QTest>
#include <QWidget>

void Retype(QWidget* input, const QString& text)
{
    input->setFocus();
    QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(input, text);
}
