#pragma once
// The "Windows" manager dialog: the document windows with Activate, Save, Close, Cascade,
// Tile Horizontally/Vertically, Minimize (these show the tabs as windows) and Tabs
// (back to tabs); OK (or Escape) closes it.
#include <QDialog>
#include <QPointer>

#include <functional>
#include <vector>

class QListWidget;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;

class WindowsDialog : public QDialog {
    Q_OBJECT
public:
    // `save` saves the document of the window it is given.
    WindowsDialog(QMdiArea* area, std::function<void(QMdiSubWindow*)> save, QWidget* parent);

private:
    void Fill();
    QList<QMdiSubWindow*> Selected() const;
    void UpdateButtons();
    void Activate();
    void Save();
    void CloseWindows();
    void Minimize();
    void Cascade();
    void Tile(Qt::Orientation orientation);
    void ShowAsWindows();
    void ShowAsTabs();
    QList<QMdiSubWindow*> PrepareArrange();

    QMdiArea* m_area;
    std::function<void(QMdiSubWindow*)> m_save;
    QListWidget* m_list;
    std::vector<QPointer<QMdiSubWindow>> m_windows; // one per row of m_list
    QPushButton* m_activateButton;
    QPushButton* m_saveButton;
    QPushButton* m_closeButton;
    QPushButton* m_minimizeButton;
    QPushButton* m_tabsButton;
    QList<QPushButton*> m_arrangeButtons;
};
