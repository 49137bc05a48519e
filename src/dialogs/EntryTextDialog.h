#pragma once
// A caption over one edit field, for a text of the list row being edited. OK takes the
// texts and then announces the confirmed text.
#include "dialogs/TemplateDialog.h"

class EntryTextDialog : public TemplateDialog {
    Q_OBJECT
public:
    int m_nItem = -1;  // the list row being edited
    QString m_strCaption;

signals:
    void textAccepted(const QString& text);

protected:
    struct Template {
        const char* title; // marked for translation in the context EntryTextDialog
        QSize size;
        QRect ok, cancel;
        const char* caption;
        QRect captionRect;
        const char* captionId;
        QRect editRect;
        const char* editId;
    };
    // `text` is the member that UpdateData fills from the field.
    EntryTextDialog(QWidget* parent, const Template& dialog, const QString& text);

    // Caption and field <-> m_strCaption and `text`.
    void Exchange(bool saveAndValidate, QString& text);

    void CreateControls() override;
    void OnBnClickedOk() override;

private:
    Template m_template;
    const QString& m_text;
    QLabel* m_caption = nullptr;
    QLineEdit* m_edit = nullptr;
};
