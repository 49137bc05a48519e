#pragma once
// A pane that shows a document. The widget that is the view derives from both its
// Qt widget class and View; the document keeps the list of its views.
class ChildFrameBase;
class Document;
class QWidget;

class View {
public:
    explicit View(Document* document);
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    Document* GetDocument() const { return m_pDocument; }
    virtual QWidget* GetWidget() = 0;
    // The document window that holds this view, or null.
    ChildFrameBase* GetParentFrame();

    // Once the document window is complete and its document created or read.
    virtual void OnInitialUpdate() {}

private:
    Document* m_pDocument;
};
