/*
 * Looks up Qt's German qtbase catalogue and installs it only if it loads.
 */
#include "toolkittranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace desk {

void loadGermanToolkitTexts(QCoreApplication &application)
{
    // Installing takes no ownership, so the application is the parent and keeps the translator
    // alive.
    auto *translator = new QTranslator(&application);
    if (translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace desk
