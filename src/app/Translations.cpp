#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Where the build puts the program's translations (karvello_<language>.qm).
const char kTranslations[] = ":/i18n";
// The name of the translators installed here.
const char kInstalled[] = "KarvelloTranslation";

// "en", "en_GB", "en-US", and the C locale's names.
bool IsEnglish(const QString& language)
{
    return language == QLatin1String("C") || language == QLatin1String("POSIX")
        || (language.startsWith(QLatin1String("en")) && (language.size() == 2 || !language.at(2).isLetter()));
}

// Installs the translation `name` for `locale` from `folder`, kept by `app`.
QTranslator* Install(QCoreApplication& app, const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(&app);
    translator->setObjectName(QLatin1String(kInstalled));
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

} // namespace

void InstallTranslations(QCoreApplication& app, const QStringList& uiLanguages)
{
    // The last call decides: what an earlier one installed goes.
    qDeleteAll(app.findChildren<QTranslator*>(QLatin1String(kInstalled), Qt::FindDirectChildrenOnly));
    // English plural forms ("1 entry", "2 entries"): the source texts say "%n entry(s)".
    Install(app, QLocale(QLocale::English), QStringLiteral("karvello"), QLatin1String(kTranslations));
    for (const QString& language : uiLanguages) {
        if (IsEnglish(language))
            return;
        const QLocale locale(language);
        if (Install(app, locale, QStringLiteral("karvello"), QLatin1String(kTranslations))) {
            Install(app, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return;
        }
    }
}

QStringList UserLanguages()
{
#ifdef Q_OS_WIN
    return QLocale::system().uiLanguages();
#else
    // "de_DE.UTF-8@euro" names the language de_DE.
    auto language = [](QString value) {
        value.truncate(value.indexOf(QLatin1Char('.')) >= 0 ? value.indexOf(QLatin1Char('.')) : value.size());
        value.truncate(value.indexOf(QLatin1Char('@')) >= 0 ? value.indexOf(QLatin1Char('@')) : value.size());
        return value;
    };
    QStringList languages;
    for (const QString& value : qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        languages.append(language(value));
    if (!languages.isEmpty())
        return languages;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return {language(value)};
    }
    return {};
#endif
}
