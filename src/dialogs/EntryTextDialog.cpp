/*
 * Base for one-field entry dialogs: a subclass passes a layout Template and a reference to its own
 * string member. CreateControls builds the buttons, caption and field from the template, Exchange
 * copies between them and the members, and OK emits the referenced string.
 */
#include "dialogs/EntryTextDialog.h"

#include <QLabel>
#include <QLineEdit>

EntryTextDialog::EntryTextDialog(QWidget* parent, const Template& dialog, const QString& text)
    : TemplateDialog(parent, tr(dialog.title), dialog.size), m_template(dialog), m_text(text)
{
}

void EntryTextDialog::CreateControls()
{
    AddOkCancel(m_template.ok, m_template.cancel);
    // The caption text is taken from the template as Latin-1 and is not translated, unlike the
    // title.
    m_caption = AddStatic(QString::fromLatin1(m_template.caption), m_template.captionRect, m_template.captionId);
    m_edit = AddEdit(m_template.editRect, m_template.editId);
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
    OnOK();
    // m_text refers to the subclass's member, so the signal carries that member's value as it
    // stands after OnOK.
    emit textAccepted(m_text);
}
