#pragma once
// A caption over one edit field, for a text of the list row being edited. OK posts the
// dialog's message first and then takes the texts: the message is handled only after
// that, so the receiver reads the confirmed text.
#include "dialogs/TemplateDialog.h"
#include "platform/AppMessages.h"

class EntryTextDialog : public TemplateDialog {
    Q_OBJECT
public:
    int m_nItem = -1;  // the list row being edited
    QString m_strCaption;

protected:
    struct Template {
        const char* title;
        QSize size;
        QRect ok, cancel;
        const char* caption;
        QRect captionRect;
        const char* captionId;
        QRect editRect;
        const char* editId;
    };
    EntryTextDialog(QWidget* parent, const Template& dialog, AppMessage message);

    // Caption and field <-> m_strCaption and `text`.
    void Exchange(bool saveAndValidate, QString& text);

    void CreateControls() override;
    void OnBnClickedOk() override;

private:
    Template m_template;
    AppMessage m_message;
    QLabel* m_caption = nullptr;
    QLineEdit* m_edit = nullptr;
};
