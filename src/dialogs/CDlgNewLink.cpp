#include "dialogs/CDlgNewLink.h"

#include "platform/AppMessages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CDlgNewLink::CDlgNewLink(QWidget* parent)
    : TemplateDialog(parent, QStringLiteral("Add a hyperlink"), QSize(297, 110))
{
    QPushButton* ok = AddButton(QStringLiteral("OK"), QRect(70, 89, 50, 14), true);
    QPushButton* cancel = AddButton(QStringLiteral("Cancel"), QRect(172, 89, 50, 14), false);
    m_link = AddEdit(QRect(12, 61, 276, 17));
    AddStatic(QStringLiteral("the hyperlink"), QRect(12, 48, 156, 12));
    m_name = AddEdit(QRect(12, 18, 276, 18));
    AddStatic(QStringLiteral("Name for this hyperlink"), QRect(12, 0, 222, 12));
    ok->setObjectName(QStringLiteral("IDOK"));
    cancel->setObjectName(QStringLiteral("IDCANCEL"));
    m_link->setObjectName(QStringLiteral("IDC_LINK"));
    m_name->setObjectName(QStringLiteral("IDC_LINK_NAME"));
    connect(ok, &QPushButton::clicked, this, &CDlgNewLink::OnBnClickedOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CDlgNewLink::UpdateData(bool saveAndValidate)
{
    if (saveAndValidate) {
        m_strLink = m_link->text();
        m_strName = m_name->text();
    } else {
        SetEditText(m_link, m_strLink);
        SetEditText(m_name, m_strName);
    }
}

void CDlgNewLink::OnBnClickedOk()
{
    OnOK();
    // A hyperlink without an address is not worth a message; one without a name is.
    if (!m_strLink.isEmpty())
        PostAppMessage(m_pNotifyWnd, WM_HYPERLINK_ENTERED);
}
