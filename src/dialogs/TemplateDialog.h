#pragma once
// A small modeless dialog laid out in dialog units: a horizontal unit is a quarter of the
// font's average character width, a vertical unit an eighth of its height, so the dialog
// keeps its proportions with whatever font it gets. Its controls are made the first time
// it is shown; shown again and again with ShowWith, hidden (never destroyed) by OK,
// Cancel, Escape and the close box.
#include <QDialog>
#include <QRect>

#include <vector>

class QLabel;
class QLineEdit;

class TemplateDialog : public QDialog {
    Q_OBJECT
public:
    // What the owning view does for each showing: members -> controls, set title, show.
    void ShowWith(const QString& title);
    // The title exactly as given.
    void SetTitle(const QString& title);
    // From the first showing on, visible or hidden.
    bool HasWindow() const { return m_hasWindow; }
    // Controls <-> members.
    virtual void UpdateData(bool saveAndValidate) = 0;

protected:
    // `size` is the client area, in dialog units.
    TemplateDialog(QWidget* parent, const QString& title, QSize size);

    // Adds the template's controls; run once, by the first showing.
    virtual void CreateControls() = 0;

    // Controls in tab order, named by their ids; rectangles in dialog units.
    // OK is the default button and runs OnBnClickedOk; Cancel hides the dialog.
    void AddOkCancel(QRect ok, QRect cancel);
    QLineEdit* AddEdit(QRect rect, const char* id);
    QLabel* AddStatic(const QString& text, QRect rect, const char* id = nullptr);

    // Member -> edit field, without cutting a long text to the field's typing limit.
    static void SetEditText(QLineEdit* edit, const QString& text);

    virtual void OnBnClickedOk() = 0;
    // The dialog's own OK processing: controls -> members, then hide.
    void OnOK();

    void changeEvent(QEvent* event) override;

private:
    void Place(QWidget* control, QRect rect);
    void LayOut();
    QRect ToPixels(QRect rect) const;

    QSize m_size;
    // The font's average width of the Latin letters (rounded, as dialog units are
    // defined) and its height, in pixels; set by LayOut.
    QSize m_charSize;
    std::vector<std::pair<QWidget*, QRect>> m_controls;
    bool m_hasWindow = false;
};
