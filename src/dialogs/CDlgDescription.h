#pragma once
// Edits the description of one entry of the list.
#include "dialogs/TemplateDialog.h"

class CDlgDescription : public TemplateDialog {
    Q_OBJECT
public:
    explicit CDlgDescription(QWidget* parent = nullptr);

    void UpdateData(bool saveAndValidate) override;

    QObject* m_pNotifyWnd = nullptr;  // receives WM_DESCRIPTION_EDITED
    int m_nItem = -1;                 // the list row being edited
    QString m_strCaption;
    QString m_strDescription;

private:
    void OnBnClickedOk();

    QLabel* m_caption;
    QLineEdit* m_description;
};
