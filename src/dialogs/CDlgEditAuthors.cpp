#include "dialogs/CDlgEditAuthors.h"

#include "platform/AppMessages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CDlgEditAuthors::CDlgEditAuthors(QWidget* parent)
    : TemplateDialog(parent, QStringLiteral("Edit authors"), QSize(309, 74))
{
    QPushButton* ok = AddButton(QStringLiteral("OK"), QRect(90, 54, 50, 14), true);
    QPushButton* cancel = AddButton(QStringLiteral("Cancel"), QRect(168, 54, 50, 14), false);
    m_caption = AddStatic(QStringLiteral("Authors"), QRect(7, 7, 268, 16));
    m_authors = AddEdit(QRect(6, 24, 286, 17));
    ok->setObjectName(QStringLiteral("IDOK"));
    cancel->setObjectName(QStringLiteral("IDCANCEL"));
    m_caption->setObjectName(QStringLiteral("IDC_AUTHORS_CAPTION"));
    m_authors->setObjectName(QStringLiteral("IDC_AUTHORS"));
    connect(ok, &QPushButton::clicked, this, &CDlgEditAuthors::OnBnClickedOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CDlgEditAuthors::UpdateData(bool saveAndValidate)
{
    if (saveAndValidate) {
        m_strCaption = m_caption->text();
        m_strAuthors = m_authors->text();
    } else {
        m_caption->setText(m_strCaption);
        SetEditText(m_authors, m_strAuthors);
    }
}

void CDlgEditAuthors::OnBnClickedOk()
{
    // Posted, so the view reads the members only after OnOK has filled them.
    PostAppMessage(m_pNotifyWnd, WM_AUTHORS_EDITED);
    OnOK();
}
