#pragma once
// A document window: the library tree on the left (230 pixels to start with) and
// the entry list on the right, both on the same document.
#include "platform/ChildFrameBase.h"

class QSplitter;

namespace kvl {
struct Category;
struct FileEntry;
}

class CChildFrame : public ChildFrameBase {
    Q_OBJECT
public:
    explicit CChildFrame(Document* document, QWidget* parent = nullptr);

    QSplitter* m_splitter = nullptr;
    // The pane at (row, column) of the splitter (one row, two columns).
    QWidget* GetPane(int row, int column) const;
    // The entry's category in the tree and the list, the entry's row selected.
    void ShowEntry(kvl::Category* category, const kvl::FileEntry* entry);

    // Lets the arrow keys move the splitter bar; Enter keeps, Escape undoes.
    void DoKeyboardSplit();

protected:
    bool OnCreateClient() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EndKeyboardSplit(bool keep);

    QList<int> m_splitBefore;
};
