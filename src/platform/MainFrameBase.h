#pragma once
// The main window's part that the document windows and views rely on: the area of
// document windows, the active one, and the counter that numbers new libraries.
#include <QMainWindow>

class ActionManager;
class ChildFrameBase;
class QMdiArea;

class MainFrameBase : public QMainWindow {
    Q_OBJECT
public:
    explicit MainFrameBase(QWidget* parent = nullptr);

    QMdiArea* GetMdiArea() const { return m_pMdiArea; }
    // The active document window, or null when there is none.
    ChildFrameBase* GetActiveFrame() const;
    QList<ChildFrameBase*> GetFrames() const;
    // Puts a new document window into the area, shown and active.
    virtual void AddFrame(ChildFrameBase* frame);
    // Every command of the program (null where there are none).
    virtual ActionManager* GetActions() const { return nullptr; }

    // Numbers the libraries named "Untitled Library%d" across the run; only the
    // tree view changes it. Signed 16-bit: it wraps from 32767 to -32768.
    qint16 m_nUntitledLibraryCount = 0;

private:
    QMdiArea* m_pMdiArea;
};
