#include "app/CKarvelloApp.h"
#include "app/Translations.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Before anything is made: texts are translated as they are made.
    InstallTranslations(application, UserLanguages());
    CKarvelloApp theApp;
    if (!theApp.InitInstance(QCoreApplication::arguments().mid(1))) {
        theApp.ExitInstance();
        return theApp.HandedOff() ? 0 : 1;
    }
    QApplication::exec();
    return theApp.ExitInstance();
}
