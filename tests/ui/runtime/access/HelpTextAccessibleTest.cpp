#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QTextBrowser>

namespace {

std::vector<QString>* gMessages = nullptr;

void Collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    gMessages->push_back(message);
}

// A help as the program writes one: a heading, a paragraph and a table of keys,
// in a box far shorter than the text, so that most of it lies out of sight.
class HelpTextAccess : public ::testing::Test
{
  protected:
    HelpTextAccess()
    {
        QString rows;
        for (int i = 0; i < 40; ++i) {
            rows += QStringLiteral("<tr><td>Alt+%1</td><td>Goes to “Field %1”.</td></tr>").arg(i);
        }
        browser_.setHtml(QStringLiteral("<h2>Ondel</h2><p>What the window is for.</p>"
                                        "<h3>Keys</h3><table>%1</table><p>The end.</p>")
                             .arg(rows));
        browser_.setAccessibleName(QStringLiteral("Help"));
        browser_.resize(320, 160);
        browser_.show();
        a_ = QAccessible::queryAccessibleInterface(&browser_);
        text_ = a_ ? a_->textInterface() : nullptr;
    }

    QRect viewport() const
    {
        QWidget* v = browser_.viewport();
        return QRect(v->mapToGlobal(QPoint(0, 0)), v->size());
    }

    QTextBrowser browser_;
    QAccessibleInterface* a_ = nullptr;
    QAccessibleTextInterface* text_ = nullptr;
};

TEST_F(HelpTextAccess, ReadsThePlainTextWithoutTheDocumentsMarksAndOffersNothingToEdit)
{
    ASSERT_TRUE(text_);
    EXPECT_EQ(a_->role(), QAccessible::StaticText);
    EXPECT_EQ(a_->text(QAccessible::Name), QStringLiteral("Help"));
    EXPECT_EQ(a_->editableTextInterface(), nullptr) << "a client could rewrite the help";
    EXPECT_TRUE(a_->state().readOnly);
    EXPECT_FALSE(a_->state().editable);
    const QString plain = browser_.toPlainText();
    ASSERT_EQ(text_->characterCount(), plain.size());
    EXPECT_EQ(text_->text(0, text_->characterCount()), plain);
    EXPECT_EQ(text_->text(0, -1), plain);
    EXPECT_TRUE(plain.contains(QStringLiteral("Alt+3\nGoes to “Field 3”.\nAlt+4")))
        << "a key and what it does are two lines";
    for (QChar c : text_->text(0, -1)) {
        EXPECT_FALSE(c.unicode() >= 0xfdd0 && c.unicode() <= 0xfdef)
            << "a reader would say U+" << std::hex << int(c.unicode());
    }
}

TEST_F(HelpTextAccess, EveryOffsetToTheEndHasABoxInOrderAndNoCallWritesToStandardError)
{
    ASSERT_TRUE(text_);
    std::vector<QString> messages;
    gMessages = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(Collect);
    const int count = text_->characterCount();
    const QString all = text_->text(0, count);
    for (int i = 0; i <= count; ++i) {
        const QRect box = text_->characterRect(i);
        EXPECT_FALSE(box.isEmpty()) << "character " << i << " has no box";
        if (i + 1 < count && box.top() == text_->characterRect(i + 1).top()) {
            EXPECT_LE(box.right(), text_->characterRect(i + 1).left())
                << "character " << i << " overlaps the next";
        }
        // A point in the first quarter of a character in sight is that character.
        if (i < count && all[i] != u'\n' && viewport().contains(box)) {
            EXPECT_EQ(text_->offsetAtPoint(box.topLeft() + QPoint(box.width() / 4, 1)), i);
        }
    }
    for (int outside : {-1, count + 1, INT_MAX, INT_MIN}) {
        EXPECT_TRUE(text_->characterRect(outside).isEmpty()) << outside;
    }
    EXPECT_EQ(text_->offsetAtPoint(QPoint(INT_MIN / 2, INT_MIN / 2)), -1);
    EXPECT_EQ(text_->offsetAtPoint(viewport().bottomRight() + QPoint(5, 5)), -1);
    text_->setCursorPosition(count + 7);
    EXPECT_EQ(text_->cursorPosition(), count);
    text_->addSelection(0, -1);
    int start = -1;
    int end = -1;
    text_->selection(0, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, count);
    EXPECT_EQ(text_->text(count, count + 5), QString());
    text_->scrollToSubstring(count, -1);
    qInstallMessageHandler(previous);
    gMessages = nullptr;
    for (const QString& m : messages) {
        ADD_FAILURE() << "Qt said: " << m.toStdString();
    }
}

TEST_F(HelpTextAccess, TextOutOfSightHasItsBoxBelowTheViewUntilScrolledTo)
{
    ASSERT_TRUE(text_);
    const int last = text_->characterCount() - 1;
    EXPECT_TRUE(viewport().contains(text_->characterRect(0)));
    EXPECT_GE(text_->characterRect(last).top(), viewport().bottom());
    text_->scrollToSubstring(last, last + 1);
    EXPECT_TRUE(viewport().contains(text_->characterRect(last)))
        << "the last character at " << text_->characterRect(last).y() << ", the view ending at "
        << viewport().bottom();
    EXPECT_FALSE(viewport().contains(text_->characterRect(0)));
}

TEST_F(HelpTextAccess, ASelectionIsTheBrowsersOwnAndCanBeTakenAway)
{
    ASSERT_TRUE(text_);
    EXPECT_EQ(text_->selectionCount(), 0);
    text_->setSelection(0, 3, 8);
    EXPECT_EQ(text_->selectionCount(), 1);
    int start = 0;
    int end = 0;
    text_->selection(0, &start, &end);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(end, 8);
    EXPECT_EQ(browser_.textCursor().selectionStart(), 3);
    EXPECT_EQ(browser_.textCursor().selectionEnd(), 8);
    text_->setSelection(1, 0, 2);
    text_->selection(0, &start, &end);
    EXPECT_EQ(end - start, 5) << "there is one selection only";
    text_->removeSelection(0);
    EXPECT_EQ(text_->selectionCount(), 0);
    EXPECT_FALSE(browser_.textCursor().hasSelection());
}

} // namespace
