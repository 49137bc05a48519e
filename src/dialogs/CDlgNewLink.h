#pragma once
// Asks for the address and the name of a new hyperlink.
#include "dialogs/TemplateDialog.h"

class CDlgNewLink : public TemplateDialog {
    Q_OBJECT
public:
    explicit CDlgNewLink(QWidget* parent = nullptr);

    void UpdateData(bool saveAndValidate) override;

    QObject* m_pNotifyWnd = nullptr;  // receives WM_HYPERLINK_ENTERED
    QString m_strLink;
    QString m_strName;

private:
    void OnBnClickedOk();

    QLineEdit* m_link;
    QLineEdit* m_name;
};
