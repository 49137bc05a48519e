#pragma once
// Writes the workspace to the settings soon after the user changes it: toolbars made,
// buttons moved, keys assigned, menus edited, bars shown, hidden or moved, the window
// placed. What was customised so survives an end that closes no window (a session
// that ends, a signal, a crash).
#include <QObject>
#include <QTimer>

#include <functional>

class QMainWindow;
struct WorkspaceParts;

class WorkspaceKeeper : public QObject {
    Q_OBJECT
public:
    // Changes seen within this time are written at once, by `save`.
    static constexpr int kCoalesceMs = 500;

    WorkspaceKeeper(QMainWindow* frame, const WorkspaceParts& parts, std::function<void()> save);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Changed();
    // Watches the window's bars, panes and dialogs, those made since included.
    void Watch();

    QMainWindow* m_frame;
    QTimer m_timer;
};
