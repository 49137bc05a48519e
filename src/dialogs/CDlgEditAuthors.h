#pragma once
// Edits the authors of one entry of the list.
#include "dialogs/EntryTextDialog.h"

class CDlgEditAuthors : public EntryTextDialog {
    Q_OBJECT
public:
    explicit CDlgEditAuthors(QWidget* parent = nullptr);

    void UpdateData(bool saveAndValidate) override;

    QString m_strAuthors;
};
