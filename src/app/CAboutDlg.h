#pragma once
// The About box: the application's icon, name and version, the credit and the
// copyright notice, laid out in dialog units of the dialog's own font.
#include <QDialog>

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
