#pragma once
// The program in the user's language: Karvello's texts and Qt's own (standard
// buttons, file dialogs).
#include <QStringList>

class QCoreApplication;

// Installs, for the first of `uiLanguages` ("de", "de_DE", "de-AT") that Karvello
// has a translation for, Karvello's and Qt's translators, in place of those an
// earlier call installed. English, or "C", ends the search: the source texts are
// English (only their plural forms come from a translation, installed always).
// Call before any widget or command is made: texts are translated as they are made.
void InstallTranslations(QCoreApplication& app, const QStringList& uiLanguages);

// The user's languages, most wanted first: as gettext takes them, LANGUAGE (a
// colon-separated list), else the first of LC_ALL, LC_MESSAGES and LANG that is
// set; on Windows the system's.
QStringList UserLanguages();
