#pragma once
// A toolbar built from a list of command ids. Its buttons can be hidden, moved,
// dragged to other toolbars or off the bars (with Alt held, or freely while the
// bars are being customised), and given their own looks; the customise button at
// its end offers these choices from the toolbar itself.
#include <QList>
#include <QPoint>
#include <QStringList>
#include <QToolBar>

#include <functional>

class BarManager;
class QDrag;
class QDropEvent;
class QMenu;
class QMimeData;
class QToolButton;

// One button of a toolbar, or a separator (no id).
struct ToolButtonSpec {
    enum class Look { Default, Image, Text, ImageAndText };

    QString id;
    Look look = Look::Default;
    QString imageOf;      // another command whose picture it shows; empty: its own
    int userImage = -1;   // a user image it shows instead, -1 when none
    bool hidden = false;  // switched off from the customise button

    bool operator==(const ToolButtonSpec& other) const
    {
        return id == other.id && look == other.look && imageOf == other.imageOf
               && userImage == other.userImage && hidden == other.hidden;
    }
};
using ToolButtonList = QList<ToolButtonSpec>;
ToolButtonList ToButtons(const QStringList& ids);

// The drag of a button or of a command from the customisation dialog.
QMimeData* NewButtonMimeData(const ToolButtonSpec& button);
bool ReadButtonMimeData(const QMimeData* data, ToolButtonSpec* button);
// Accepts a drag of a button: moved when it comes from a bar or menu, copied from
// the list of commands.
void AcceptButtonDrag(QDropEvent* event);

class CommandToolBar : public QToolBar {
    Q_OBJECT
public:
    CommandToolBar(const QString& title, const QString& key, bool userDefined, BarManager* bars,
                   QWidget* parent);

    // The name the workspace state knows it by.
    QString Key() const { return objectName(); }
    bool IsUserDefined() const { return m_userDefined; }

    const ToolButtonList& Buttons() const { return m_buttons; }
    void SetButtons(const ToolButtonList& buttons);
    void SetDefaultButtons(const ToolButtonList& buttons);
    // Back to the buttons it started with (none, for a user-defined toolbar).
    void Reset();

    void InsertButton(int index, const ToolButtonSpec& button);
    void RemoveButton(int index);
    // Moves button `from` of this toolbar to `to` before index `index`.
    void MoveButton(int from, CommandToolBar* to, int index);
    void SetButtonHidden(int index, bool hidden);

    // Text under the pictures of buttons that show the toolbar's default look.
    bool TextLabels() const { return m_textLabels; }
    void SetTextLabels(bool on);

    // The button at the end with the toolbar's own menu; `command` is "Customize...".
    void EnableCustomizeButton(bool on, const QString& command, const QString& text);
    bool HasCustomizeButton() const { return m_customizeAction != nullptr; }
    QMenu* CustomizeMenu() const { return m_customizeMenu; }

    // Where a button dropped at `pos` (toolbar coordinates) goes.
    int IndexAt(const QPoint& pos) const;
    // The widget of a shown button; null for hidden buttons.
    QToolButton* ButtonWidget(int index) const;
    // The menu a button offers while the bars are customised: reset, delete, its look,
    // its image and a group separator before it. Null for a separator.
    QMenu* NewButtonMenu(int index, QWidget* parent);
    // Remakes the buttons (after a change of the bars' options or images).
    void Rebuild();

    // A button being dragged was dropped elsewhere than on a toolbar (on a menu): it
    // leaves its toolbar now.
    static void TakeDraggedButton();
    // A button being dragged was let go over a bar that takes no buttons (the menu
    // bar): it stays where it was.
    static void KeepDraggedButton();
    // Runs a button's drag; tests replace it to drop without a windowing system.
    static std::function<Qt::DropAction(QDrag*)>& DragRunner();

signals:
    void buttonsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void StartDrag(int index);
    void FillCustomizeMenu();
    void Changed();
    int IndexOfWidget(const QObject* widget) const;

    BarManager* m_bars;
    bool m_userDefined;
    bool m_textLabels = false;
    ToolButtonList m_buttons;
    bool m_built = false;  // filled with its buttons at least once
    ToolButtonList m_defaults;
    QList<QAction*> m_actions;  // one per button, null for hidden ones
    QAction* m_customizeAction = nullptr;
    QMenu* m_customizeMenu = nullptr;
    QAction* m_customizeCommand = nullptr;
    int m_pressIndex = -1;
    QPoint m_pressPos;
    int m_dropIndex = -1;  // where the drag over it would drop, -1 when none
};
