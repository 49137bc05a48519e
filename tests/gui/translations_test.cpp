// The program's languages: which one the environment asks for, and what installing
// it makes of Karvello's texts and Qt's.
#include "app/Translations.h"
#include "doc/LibraryReading.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The tests' language (English) again afterwards.
struct Installed {
    // Installs on construction and puts English back on destruction, so even a failing case leaves
    // the next case and the next test in English.
    explicit Installed(const QStringList& languages) { InstallTranslations(*qApp, languages); }
    ~Installed() { InstallTranslations(*qApp, {QStringLiteral("en")}); }
};

// n is passed for plural forms; the default -1 asks for no plural form.
QString Words(const char* context, const char* text, int n = -1)
{
    return QCoreApplication::translate(context, text, nullptr, n);
}

TEST(Translations, TheEnvironmentNamesTheLanguagesAsGettextTakesThem)
{
    // A set LANGUAGE list wins even over LC_ALL; otherwise LC_ALL, then LC_MESSAGES, then LANG
    // decide. Encoding and modifier are cut off, so "de_AT.UTF-8@euro" gives "de_AT". Empty values
    // count as unset, and all empty gives no language.
    const struct {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        QStringList languages;
    } cases[] = {
        {"de:fr", "en_US.UTF-8", "", "", {"de", "fr"}},
        {"", "de_AT.UTF-8@euro", "fr_FR", "it_IT", {"de_AT"}},
        {"", "", "fr_FR.UTF-8", "it_IT", {"fr_FR"}},
        {"", "", "", "de_DE.UTF-8", {"de_DE"}},
        {"", "", "", "", {}},
    };
    for (const auto& c : cases) {
        setenv("LANGUAGE", c.language, 1);
        setenv("LC_ALL", c.lcAll, 1);
        setenv("LC_MESSAGES", c.lcMessages, 1);
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(UserLanguages(), c.languages) << c.language << c.lcAll << c.lcMessages << c.lang;
    }
    // Unset afterwards so later tests do not see these values.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        unsetenv(variable);
}

TEST(Translations, TheFirstLanguageWithATranslationIsInstalledWithQtsOwn)
{
    // One Karvello context and one Qt context per case, and both follow the same choice. "xx" has
    // no translation and "de_CH" falls back to German. en_GB, C or no language at all before
    // German keep the English source texts.
    const struct {
        QStringList languages;
        const char* endOfFile;
        const char* cancel;
    } cases[] = {
        {{"de"}, "das Ende der Datei", "Abbrechen"},
        {{"xx", "de_CH"}, "das Ende der Datei", "Abbrechen"},
        {{"en_GB", "de"}, "the end of the file", "Cancel"},
        {{"C", "de"}, "the end of the file", "Cancel"},
        {{}, "the end of the file", "Cancel"},
    };
    for (const auto& c : cases) {
        const Installed installed(c.languages);
        EXPECT_EQ(Words("LibraryReading", "the end of the file"), c.endOfFile) << c.languages.join(',').toStdString();
        EXPECT_EQ(Words("QPlatformTheme", "Cancel"), c.cancel) << c.languages.join(',').toStdString();
    }
}

// The source texts name plurals "%n entry(s)"; English says them right too.
TEST(Translations, PluralsAreRightInEnglishAndGerman)
{
    // A finished read that stopped at the end of the file. droppedBytes picks the singular or the
    // plural form in each language.
    kvl::ReadResult result;
    result.taken = true;
    result.ending = kvl::ReadEnding::Finished;
    result.stop = kvl::ReadStop::EndOfFile;
    const struct {
        const char* language;
        std::size_t dropped;
        const char* text;
    } cases[] = {
        {"en", 1, "every line was read, but 1 byte at the end of the file made no whole character and was dropped"},
        {"en", 2, "every line was read, but 2 bytes at the end of the file made no whole character and were dropped"},
        {"de", 1, "jede Zeile wurde gelesen, aber 1 Byte am Ende der Datei ergab kein vollständiges Zeichen und "
                  "wurde verworfen"},
        {"de", 3, "jede Zeile wurde gelesen, aber 3 Bytes am Ende der Datei ergaben kein vollständiges Zeichen "
                  "und wurden verworfen"},
    };
    for (const auto& c : cases) {
        const Installed installed({QString::fromLatin1(c.language)});
        result.droppedBytes = c.dropped;
        EXPECT_EQ(ReadStopText(result, QStringLiteral("x.kvl")), QString::fromUtf8(c.text));
    }
    const Installed english({QStringLiteral("en")});
    kvl::Library library;
    library.name = u"Books";
    EXPECT_EQ(KeptText(library), "the library \"Books\" with 0 categories and 0 entries");
}

} // namespace
