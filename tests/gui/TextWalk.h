#pragma once
// Collects the texts a user can see: of widgets and their children, of menus with
// their submenus, and of what the seams are asked to show (messages, file dialogs'
// own texts, modal dialogs, popups).
#include "ProgramFixture.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QMenu;
class QWidget;

struct ShownText {
    QString where;
    QString text;
};

class TextWalk {
public:
    void Add(const QString& where, const QString& text);
    // The widget's texts and those of every widget inside it, hidden ones too: each
    // is shown in some state.
    void Widget(const QString& where, QWidget* widget);
    // Opens the menu as a user does (its contents are filled then), takes its items
    // and walks its submenus.
    void Menu(const QString& where, QMenu* menu);

    QList<ShownText> shown;
    // The item texts of each menu walked (a separator is "-"), by where it was met.
    QMap<QString, QStringList> menus;
};

// Seams that also hand everything they are asked to show to a walk. With
// `realMessageBoxes`, messages appear in the real box, which is walked and then
// answered as the recording seams would.
class WalkingSeams : public RecordingSeams {
public:
    explicit WalkingSeams(TextWalk* walk) : m_walk(walk) {}
    bool realMessageBoxes = false;

    MsgAnswer ShowMessage(QWidget* parent, const QString& caption, const QString& text,
                          MsgKind kind) override;
    QStringList ChooseFiles(QWidget* parent, const FileDialogRequest& request) override;
    int RunModal(QDialog* dialog) override;
    QAction* ShowPopupMenu(QMenu* menu, const QPoint& globalPos) override;

private:
    TextWalk* m_walk;
};

// The text without mnemonics and without the key after a tab.
QString PlainText(const QString& text);
// The accelerator letter of a menu item's text, lower case; empty when it has none.
QString Accelerator(const QString& text);
