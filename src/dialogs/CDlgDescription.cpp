#include "dialogs/CDlgDescription.h"

#include "platform/AppMessages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CDlgDescription::CDlgDescription(QWidget* parent)
    : TemplateDialog(parent, QStringLiteral("Description"), QSize(309, 86))
{
    QPushButton* ok = AddButton(QStringLiteral("OK"), QRect(78, 66, 50, 14), true);
    QPushButton* cancel = AddButton(QStringLiteral("Cancel"), QRect(174, 66, 50, 14), false);
    m_caption = AddStatic(QStringLiteral("Static"), QRect(6, 6, 282, 18));
    m_description = AddEdit(QRect(7, 31, 300, 21));
    ok->setObjectName(QStringLiteral("IDOK"));
    cancel->setObjectName(QStringLiteral("IDCANCEL"));
    m_caption->setObjectName(QStringLiteral("IDC_DESCRIPTION_CAPTION"));
    m_description->setObjectName(QStringLiteral("IDC_DESCRIPTION"));
    connect(ok, &QPushButton::clicked, this, &CDlgDescription::OnBnClickedOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CDlgDescription::UpdateData(bool saveAndValidate)
{
    if (saveAndValidate) {
        m_strCaption = m_caption->text();
        m_strDescription = m_description->text();
    } else {
        m_caption->setText(m_strCaption);
        SetEditText(m_description, m_strDescription);
    }
}

void CDlgDescription::OnBnClickedOk()
{
    // Posted, so the view reads the members only after OnOK has filled them.
    PostAppMessage(m_pNotifyWnd, WM_DESCRIPTION_EDITED);
    OnOK();
}
