#pragma once
// Edits the authors of one entry of the list.
#include "dialogs/TemplateDialog.h"

class CDlgEditAuthors : public TemplateDialog {
    Q_OBJECT
public:
    explicit CDlgEditAuthors(QWidget* parent = nullptr);

    void UpdateData(bool saveAndValidate) override;

    QObject* m_pNotifyWnd = nullptr;  // receives WM_AUTHORS_EDITED
    int m_nItem = -1;                 // the list row being edited
    QString m_strCaption;
    QString m_strAuthors;

private:
    void OnBnClickedOk();

    QLabel* m_caption;
    QLineEdit* m_authors;
};
