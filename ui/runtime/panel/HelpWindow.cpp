#include "HelpWindow.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "AboutBox.h"
#include "FixedKeys.h"

HelpWindow::HelpWindow(const QString& windowTitle, QWidget* parent)
    : QDialog(parent), text_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("help"));
    setWindowTitle(QCoreApplication::translate("Help", "Help: %1").arg(windowTitle));
    text_->setObjectName(QStringLiteral("helpText"));
    text_->setOpenExternalLinks(true);
    text_->setAccessibleName(QCoreApplication::translate("Help", "Help"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* about = buttons->addButton(QCoreApplication::translate("Help", "&About Ondel"),
                                     QDialogButtonBox::ActionRole);
    about->setObjectName(QStringLiteral("aboutButton"));
    connect(about, &QPushButton::clicked, this, [this] { ShowAbout(this); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // F1 again, as Ctrl+F1 anywhere, goes on to the About box.
    QList<QKeySequence> toAbout = SequencesOf(KeyAction::Help);
    toAbout += SequencesOf(KeyAction::About);
    for (const QKeySequence& keys : toAbout) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                [this] { ShowAbout(this); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    // Wide enough that most rows of keys take one line, and never past the screen.
    const int line = fontMetrics().height();
    QSize size(46 * line, 40 * line);
    if (const QScreen* screen = parent ? parent->screen() : nullptr) {
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    }
    resize(size);
}

void HelpWindow::setHelp(const QString& html)
{
    text_->setHtml(html);
}

QString HelpWindow::plainText() const
{
    return text_->toPlainText();
}
