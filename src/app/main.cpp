#include "app/CKarvelloApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The icons live in a static library, which the linker would leave out.
    Q_INIT_RESOURCE(karvello);
    CKarvelloApp theApp;
    if (!theApp.InitInstance(QCoreApplication::arguments().mid(1))) {
        theApp.ExitInstance();
        return theApp.HandedOff() ? 0 : 1;
    }
    QApplication::exec();
    return theApp.ExitInstance();
}
