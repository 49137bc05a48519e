#pragma once
// A document window inside the main window: it holds the views of one document,
// knows which of them is active, and asks to save the document when its last
// window closes.
#include <QList>
#include <QMdiSubWindow>
#include <QPointer>

class Document;
class View;

class ChildFrameBase : public QMdiSubWindow {
    Q_OBJECT
public:
    // Made in the main window's document area (`parent`, its viewport), the window
    // and its panes are not moved there afterwards, which costs as much again.
    explicit ChildFrameBase(Document* document, QWidget* parent = nullptr);

    Document* GetActiveDocument() const { return m_pDocument; }
    // The view that last had the focus (the first pane until then).
    View* GetActiveView() const;
    void SetActiveView(View* view);
    // The panes in their order, for Next Pane and Previous Pane.
    QList<View*> GetViews() const;

    // The frame's title string; the caption (and tab label) shows it.
    QString m_strTitle;
    void SetTitle(const QString& title);

    // Removes the window from the main window at once and deletes it later.
    void DestroyFrame();
    // Takes the window out of the main window, the next tab filling the area.
    void RemoveFromArea();
    // Puts the caption on the area's tab as it is (the area would read "&" as a
    // mnemonic); nothing while the area shows windows.
    void ShowTitleOnTab();
    // Gives the focus to the pane `step` places after the active one (Next Pane,
    // Previous Pane), round the end.
    void ActivateNextPane(int step);

protected:
    // Creates the panes; called once by the document template.
    virtual bool OnCreateClient() = 0;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Makes `view` one of the panes the frame tracks for focus.
    void AddPane(View* view);

private:
    friend class DocTemplate;

    Document* m_pDocument;
    QList<View*> m_panes;
    View* m_pActiveView = nullptr;
};
