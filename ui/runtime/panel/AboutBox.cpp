#include "AboutBox.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Link(const char* url)
{
    return QStringLiteral("<a href=\"%1\">%1</a>").arg(QString::fromLatin1(url));
}

QDialog* MakeAbout(QWidget* parent)
{
    auto* box = new QDialog(parent);
    box->setObjectName(QStringLiteral("aboutOndel"));
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->setWindowTitle(QCoreApplication::translate("About", "About Ondel"));
    auto* text = new QLabel(box);
    text->setObjectName(QStringLiteral("aboutText"));
    text->setTextFormat(Qt::RichText);
    text->setTextInteractionFlags(Qt::TextBrowserInteraction);
    text->setOpenExternalLinks(true);
    text->setWordWrap(true);
    text->setText(
        QStringLiteral("<h2>Ondel %1</h2><p>%2</p><p>%3</p><p>%4<br>%5</p><p>%6<br>%7</p>")
            .arg(QCoreApplication::applicationVersion().toHtmlEscaped(),
                 QCoreApplication::translate(
                     "About",
                     "A precise calculator for a resonant circuit: an inductor with its series "
                     "resistance, and a capacitor."),
                 QCoreApplication::translate(
                     "About", "Licensed under the MIT licence; see the file LICENSE."),
                 QCoreApplication::translate("About", "Home page:"), Link(kHomePage),
                 QCoreApplication::translate("About", "Bug tracker:"), Link(kBugTracker)));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, box);
    auto* aboutQt = buttons->addButton(QCoreApplication::translate("About", "About &Qt"),
                                       QDialogButtonBox::ActionRole);
    aboutQt->setObjectName(QStringLiteral("aboutQt"));
    QObject::connect(aboutQt, &QPushButton::clicked, box, [box] { QMessageBox::aboutQt(box); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, box, &QDialog::reject);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(text);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Close)->setFocus();
    return box;
}

} // namespace

QDialog* ShowAbout(QWidget* parent)
{
    auto* box =
        parent->findChild<QDialog*>(QStringLiteral("aboutOndel"), Qt::FindDirectChildrenOnly);
    if (!box) {
        box = MakeAbout(parent);
    }
    box->show();
    box->raise();
    box->activateWindow();
    return box;
}
