/*
 * Loads the program's own catalogue and Qt's for a locale and installs those found, with the
 * run-time state owning them.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "RunTimeState.h"

namespace {

// The program's translations are built into it, so nothing is installed beside it.
constexpr auto kOwnTranslations = u":/i18n";

void InstallFound(const QLocale& locale, const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    // A locale with no matching file is no error: the translator is dropped and the texts stay as
    // written.
    if (translator->load(locale, name, QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(translator.get());
        State().translators.push_back(std::move(translator));
    }
}

} // namespace

void InstallTranslations(const QLocale& locale)
{
    auto& translators = State().translators;
    // The application holds bare pointers, so each translator is taken out before clear() destroys
    // it.
    for (const auto& translator : translators) {
        QCoreApplication::removeTranslator(translator.get());
    }
    translators.clear();
    InstallFound(locale, QStringLiteral("ondel"), QString::fromUtf16(kOwnTranslations));
    InstallFound(locale, QStringLiteral("qtbase"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
