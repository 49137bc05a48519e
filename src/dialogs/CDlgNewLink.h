#pragma once
// Asks for the address and the name of a new hyperlink; OK announces them.
#include "dialogs/TemplateDialog.h"

class CDlgNewLink : public TemplateDialog {
    Q_OBJECT
public:
    explicit CDlgNewLink(QWidget* parent = nullptr);

    void UpdateData(bool saveAndValidate) override;

    QString m_strLink;
    QString m_strName;

signals:
    void linkEntered(const QString& name, const QString& address);

protected:
    void CreateControls() override;
    void OnBnClickedOk() override;

private:
    QLineEdit* m_link = nullptr;
    QLineEdit* m_name = nullptr;
};
