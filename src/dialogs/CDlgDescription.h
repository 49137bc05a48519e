#pragma once
// Edits the description of one entry of the list.
#include "dialogs/EntryTextDialog.h"

class CDlgDescription : public EntryTextDialog {
    Q_OBJECT
public:
    explicit CDlgDescription(QWidget* parent = nullptr);

    void UpdateData(bool saveAndValidate) override;

    QString m_strDescription;
};
