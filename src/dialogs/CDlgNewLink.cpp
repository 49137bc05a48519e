#include "dialogs/CDlgNewLink.h"

#include <QLineEdit>

CDlgNewLink::CDlgNewLink(QWidget* parent) : TemplateDialog(parent, tr("Add a hyperlink"), QSize(297, 110)) {}

void CDlgNewLink::CreateControls()
{
    AddOkCancel(QRect(70, 89, 50, 14), QRect(172, 89, 50, 14));
    m_link = AddEdit(QRect(12, 61, 276, 17), "IDC_LINK");
    AddStatic(
        //: The label over the field for the hyperlink's address.
        tr("the hyperlink"), QRect(12, 48, 156, 12));
    m_name = AddEdit(QRect(12, 18, 276, 18), "IDC_LINK_NAME");
    AddStatic(tr("Name for this hyperlink"), QRect(12, 0, 222, 12));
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
    // A hyperlink without an address is not worth adding; one without a name is.
    if (!m_strLink.isEmpty())
        emit linkEntered(m_strName, m_strLink);
}
