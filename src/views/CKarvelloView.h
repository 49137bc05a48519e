#pragma once
// The left pane of a document window: the library as the root item and its
// categories below it. A left press on a category shows its entries in the list.
#include "platform/View.h"

#include <QPoint>
#include <QTreeWidget>

class CKarvelloDoc;
class CKVLListView;
class ChildFrameBase;
class MainFrameBase;
class QPrinter;

class CKarvelloView : public QTreeWidget, public View {
    Q_OBJECT
public:
    explicit CKarvelloView(Document* document, QWidget* parent = nullptr);
    ~CKarvelloView() override;

    QTreeWidget* m_pTreeCtrl = nullptr;
    QTreeWidgetItem* m_hContextItem = nullptr;
    QTreeWidgetItem* m_hRootItem = nullptr;
    QPoint m_ptContextMenu;
    MainFrameBase* m_pMainFrame = nullptr;
    ChildFrameBase* m_pChildFrame = nullptr;
    CKVLListView* m_pListView = nullptr;

    CKarvelloDoc* GetDocument() const;
    QWidget* GetWidget() override { return this; }

    void OnInitialUpdate() override;
    // Names a new library "Untitled Library%d" and shows its root item.
    bool InitNewLibrary();
    // Builds every item again from the library.
    void RebuildTree();

    void OnFilePrint(bool direct);
    void OnFilePrintPreview();
    bool OnCmdMsg(int id, CmdUI* ui) override;

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int OnCreate();
    void SetCaption();
    QPrinter* Printer();
};
