#include "dialogs/EntryTextDialog.h"

#include <QLabel>
#include <QLineEdit>

EntryTextDialog::EntryTextDialog(QWidget* parent, const Template& dialog, AppMessage message)
    : TemplateDialog(parent, QString::fromLatin1(dialog.title), dialog.size)
    , m_message(message)
{
    AddOkCancel(dialog.ok, dialog.cancel);
    m_caption = AddStatic(QString::fromLatin1(dialog.caption), dialog.captionRect, dialog.captionId);
    m_edit = AddEdit(dialog.editRect, dialog.editId);
}

void EntryTextDialog::Exchange(bool saveAndValidate, QString& text)
{
    if (saveAndValidate) {
        m_strCaption = m_caption->text();
        text = m_edit->text();
    } else {
        m_caption->setText(m_strCaption);
        SetEditText(m_edit, text);
    }
}

void EntryTextDialog::OnBnClickedOk()
{
    PostAppMessage(m_pNotifyWnd, m_message);
    OnOK();
}
