/*
 * A description editor: an EntryTextDialog whose template fixes the title, size and the rectangles
 * of buttons, caption and field, bound to m_strDescription so that OK announces that text.
 */
#include "dialogs/CDlgDescription.h"

CDlgDescription::CDlgDescription(QWidget* parent)
    : EntryTextDialog(parent,
                      {QT_TRANSLATE_NOOP("EntryTextDialog", "Description"), QSize(309, 86),
                       QRect(78, 66, 50, 14), QRect(174, 66, 50, 14), "Static", QRect(6, 6, 282, 18),
                       "IDC_DESCRIPTION_CAPTION", QRect(7, 31, 300, 21), "IDC_DESCRIPTION"},
                      m_strDescription)
{
}

void CDlgDescription::UpdateData(bool saveAndValidate)
{
    // Exchange moves the caption as well as the field, and the field's text is the description.
    Exchange(saveAndValidate, m_strDescription);
}
