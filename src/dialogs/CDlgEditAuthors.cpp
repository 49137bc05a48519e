/*
 * An authors editor: an EntryTextDialog whose template fixes the title, size and the rectangles of
 * buttons, caption and field, bound to m_strAuthors so that OK announces that text.
 */
#include "dialogs/CDlgEditAuthors.h"

CDlgEditAuthors::CDlgEditAuthors(QWidget* parent)
    : EntryTextDialog(parent,
                      {QT_TRANSLATE_NOOP("EntryTextDialog", "Edit authors"), QSize(309, 74),
                       QRect(90, 54, 50, 14), QRect(168, 54, 50, 14), "Authors", QRect(7, 7, 268, 16),
                       "IDC_AUTHORS_CAPTION", QRect(6, 24, 286, 17), "IDC_AUTHORS"},
                      m_strAuthors)
{
}

void CDlgEditAuthors::UpdateData(bool saveAndValidate)
{
    // Exchange moves the caption as well as the field, and the field's text is the authors.
    Exchange(saveAndValidate, m_strAuthors);
}
