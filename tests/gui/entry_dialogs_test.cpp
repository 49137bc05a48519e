/*
 * Tests the three entry text dialogs apart from the program. Each dialog is built with a bare
 * Receiver widget as its parent, its announcing signal is connected to a slot that records the
 * text, and simulated keys and clicks drive it. DialogCase and Case let most tests loop over the
 * authors, description and new-link dialogs through their TemplateDialog base, using a member
 * pointer to say which string holds the text. The order of use is: set that member, call ShowWith
 * to fill the fields and show the window, then type and confirm. The slot compares what is
 * announced with the member, so it also checks that the member was updated first.
 */
#include "dialogs/CDlgDescription.h"
#include "dialogs/CDlgEditAuthors.h"
#include "dialogs/CDlgNewLink.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A view standing in for the dialogs' owner: records the text each confirmation
// announces; the dialog's member holds the same by then.
class Receiver : public QWidget {
public:
    // Returns the dialog's text member at the moment of the call; bound by Case or by the test
    // itself.
    std::function<QString()> read;
    QStringList received;
};

void Listen(EntryTextDialog* dialog, Receiver* view)
{
    // The view is the connection's context object. Comparing the announced text with read() inside
    // the slot proves the member already holds it when the signal is emitted.
    QObject::connect(dialog, &EntryTextDialog::textAccepted, view, [view](const QString& text) {
        EXPECT_EQ(text, view->read());
        view->received.append(text);
    });
}

// A new link announces its address and name.
void Listen(CDlgNewLink* dialog, Receiver* view)
{
    // Only the address is recorded, so expectations written for all three dialogs also hold for
    // the link dialog. The name is checked against its member instead.
    QObject::connect(dialog, &CDlgNewLink::linkEntered, view,
                     [view, dialog](const QString& name, const QString& address) {
                         EXPECT_EQ(address, view->read());
                         EXPECT_EQ(name, dialog->m_strName);
                         view->received.append(address);
                     });
}

// One dialog under test, seen through what the three have in common.
struct DialogCase {
    const char* name;
    const char* editName;            // the field the user types into
    bool isLink;                     // announces only with an address
    std::function<TemplateDialog*(Receiver*)> make;  // also binds receiver->read
    // Writes the dialog's text member directly, before ShowWith copies it into the field.
    std::function<void(TemplateDialog*, const QString&)> setText;
};

// The member pointer ties the case to one dialog class. The static_cast in setText is sound
// because make built a dialog of that class.
template <class Dialog>
DialogCase Case(const char* name, const char* editName, bool isLink, QString Dialog::*text)
{
    return {name, editName, isLink,
            [text](Receiver* view) {
                auto* dialog = new Dialog(view);
                Listen(dialog, view);
                view->read = [dialog, text] { return dialog->*text; };
                return dialog;
            },
            [text](TemplateDialog* dialog, const QString& value) { static_cast<Dialog*>(dialog)->*text = value; }};
}

// Builds fresh cases on each call; each make creates a new dialog under the current view.
std::vector<DialogCase> Dialogs()
{
    return {
        Case("authors", "IDC_AUTHORS", false, &CDlgEditAuthors::m_strAuthors),
        Case("description", "IDC_DESCRIPTION", false, &CDlgDescription::m_strDescription),
        Case("new link", "IDC_LINK", true, &CDlgNewLink::m_strLink),
    };
}

class EntryDialogs : public testing::Test {
protected:
    // The view is shown and exposed before any dialog exists, so dialogs can be placed relative to
    // it and become active.
    void SetUp() override
    {
        view = std::make_unique<Receiver>();
        view->setGeometry(120, 80, 400, 300);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    QLineEdit* Edit(TemplateDialog* dialog, const char* name) { return dialog->findChild<QLineEdit*>(name); }
    QPushButton* Button(TemplateDialog* dialog, const char* name) { return dialog->findChild<QPushButton*>(name); }

    std::unique_ptr<Receiver> view;
};

TEST_F(EntryDialogs, OkAnnouncesTheTypedTextAfterTakingIt)
{
    // The field shows the member's "before". The typed text replaces it, and OK both hides the
    // dialog and announces exactly once.
    for (const DialogCase& c : Dialogs()) {
        SCOPED_TRACE(c.name);
        TemplateDialog* dialog = c.make(view.get());
        c.setText(dialog, QStringLiteral("before"));
        dialog->ShowWith(QStringLiteral("Lib-Editing"));
        QLineEdit* edit = Edit(dialog, c.editName);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), QStringLiteral("before"));
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("typed"));
        QTest::mouseClick(Button(dialog, "IDOK"), Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(view->received, QStringList({"typed"}));
        view->received.clear();
    }
}

TEST_F(EntryDialogs, EnterInAFieldActsAsOk)
{
    for (const DialogCase& c : Dialogs()) {
        SCOPED_TRACE(c.name);
        // Return is pressed without typing, so the unchanged "kept" is what gets announced.
        TemplateDialog* dialog = c.make(view.get());
        c.setText(dialog, QStringLiteral("kept"));
        dialog->ShowWith(QStringLiteral("Lib"));
        QLineEdit* edit = Edit(dialog, c.editName);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(view->received, QStringList({"kept"}));
        view->received.clear();
    }
}

// One dialog per kind is reused across the three ways. Afterwards the member still holds "given",
// so nothing typed was taken.
TEST_F(EntryDialogs, CancelEscapeAndCloseBoxHideAndAnnounceNothing)
{
    const std::vector<std::pair<const char*, std::function<void(TemplateDialog*)>>> ways = {
        {"Cancel", [this](TemplateDialog* d) { QTest::mouseClick(Button(d, "IDCANCEL"), Qt::LeftButton); }},
        {"Escape", [](TemplateDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }},
        {"close box", [](TemplateDialog* d) { d->close(); }},
    };
    for (const DialogCase& c : Dialogs()) {
        TemplateDialog* dialog = c.make(view.get());
        for (const auto& [way, dismiss] : ways) {
            SCOPED_TRACE(std::string(c.name) + " " + way);
            c.setText(dialog, QStringLiteral("given"));
            dialog->ShowWith(QStringLiteral("Lib"));
            QTest::keyClicks(Edit(dialog, c.editName), QStringLiteral("typed"));
            dismiss(dialog);
            EXPECT_FALSE(dialog->isVisible());
            // Lets any queued signal arrive before checking that nothing was received.
            QCoreApplication::processEvents();
            EXPECT_TRUE(view->received.empty());
            EXPECT_EQ(view->read(), QStringLiteral("given"));
        }
    }
}

TEST_F(EntryDialogs, EditsAnnounceEvenWhenEmptyOrUnchanged)
{
    for (const DialogCase& c : Dialogs()) {
        // Skipped here because the link dialog announces only when it has an address.
        if (c.isLink)
            continue;
        for (const QString& text : {QString(), QStringLiteral("same")}) {
            SCOPED_TRACE(std::string(c.name) + " '" + text.toStdString() + "'");
            TemplateDialog* dialog = c.make(view.get());
            c.setText(dialog, text);
            dialog->ShowWith(QStringLiteral("Lib"));
            QTest::mouseClick(Button(dialog, "IDOK"), Qt::LeftButton);
            EXPECT_EQ(view->received, QStringList({text}));
            view->received.clear();
        }
    }
}

TEST_F(EntryDialogs, NewLinkAnnouncesOnlyWithAnAddress)
{
    // First showing, with a name but no address: OK hides the dialog and announces nothing. Second
    // showing, with an address but no name: it announces.
    CDlgNewLink dialog(view.get());
    Listen(&dialog, view.get());
    view->read = [&dialog] { return dialog.m_strLink; };

    dialog.m_strName = QStringLiteral("a name");
    dialog.ShowWith(QStringLiteral("Lib(Category)Add a hyperlink"));
    QTest::mouseClick(Button(&dialog, "IDOK"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(view->received.empty());

    dialog.m_strLink = QStringLiteral("www.example.org");
    dialog.m_strName.clear();
    dialog.ShowWith(QStringLiteral("Lib(Category)Add a hyperlink"));
    QTest::mouseClick(Button(&dialog, "IDOK"), Qt::LeftButton);
    EXPECT_EQ(view->received, QStringList({"www.example.org"}));
}

TEST_F(EntryDialogs, ShowingFillsLabelTitleAndFieldsAsGiven)
{
    CDlgEditAuthors dialog(view.get());
    Listen(&dialog, view.get());
    view->read = [&dialog] { return dialog.m_strAuthors; };
    // Markup, "&", a line break, a 40000-character text and "[*]" in the title all come out
    // exactly as given. The caption member is not changed by showing or confirming.
    const QString caption = QStringLiteral("Authors of <b>Tom</b> & Jerry");
    const QString authors = QStringLiteral("line\none") + QString(40000, QLatin1Char('x'));
    dialog.m_strCaption = caption;
    dialog.m_strAuthors = authors;
    dialog.ShowWith(QStringLiteral("My [*] Library-Editing authors"));

    EXPECT_EQ(dialog.findChild<QLabel*>("IDC_AUTHORS_CAPTION")->text(), caption);
    EXPECT_EQ(dialog.windowHandle()->title(), QStringLiteral("My [*] Library-Editing authors"));
    QTest::mouseClick(Button(&dialog, "IDOK"), Qt::LeftButton);
    EXPECT_EQ(view->received, QStringList({authors}));
    EXPECT_EQ(dialog.m_strCaption, caption);
}

TEST_F(EntryDialogs, SecondShowingReusesTheWindowWhereTheUserLeftIt)
{
    CDlgDescription dialog(view.get());
    // On its first showing the dialog is its own top-level, non-modal window placed at the view's
    // top-left corner.
    dialog.ShowWith(QStringLiteral("Lib-Editing description"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(dialog.isWindow());
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(dialog.pos(), view->mapToGlobal(QPoint(0, 0)));

    // Shown again while visible: what the user typed gives way to the new texts.
    dialog.m_strDescription = QStringLiteral("given");
    QTest::keyClicks(dialog.findChild<QLineEdit*>("IDC_DESCRIPTION"), QStringLiteral("typed"));
    dialog.ShowWith(QStringLiteral("Other-Editing description"));
    EXPECT_EQ(dialog.findChild<QLineEdit*>("IDC_DESCRIPTION")->text(), QStringLiteral("given"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Other-Editing description"));

    // After the user moves it and presses Escape, showing it again reuses the same native window
    // without adding a top-level widget, and keeps the moved position.
    QWindow* window = dialog.windowHandle();
    const auto windows = QApplication::topLevelWidgets().size();
    dialog.move(dialog.pos() + QPoint(30, 20));
    const QPoint moved = dialog.pos();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.ShowWith(QStringLiteral("Lib-Editing description"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowHandle(), window);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
    EXPECT_EQ(dialog.pos(), moved);
}

TEST_F(EntryDialogs, TabOrderFollowsTheTemplateAndEverythingFits)
{
    // The dialogs are created fresh for this test. The expected lists give the tab order from the
    // dialog templates, with OK first.
    const std::vector<std::pair<TemplateDialog*, QStringList>> cases = {
        {new CDlgNewLink(view.get()), {"IDOK", "IDCANCEL", "IDC_LINK", "IDC_LINK_NAME"}},
        {new CDlgEditAuthors(view.get()), {"IDOK", "IDCANCEL", "IDC_AUTHORS"}},
        {new CDlgDescription(view.get()), {"IDOK", "IDCANCEL", "IDC_DESCRIPTION"}},
    };
    for (const auto& [shown, expected] : cases) {
        // A structured binding cannot be captured in C++17.
        TemplateDialog* const dialog = shown;
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        dialog->ShowWith(dialog->windowTitle());
        // Waits until the dialog is active, since the focus checks below need it to hold focus.
        ASSERT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
        QStringList order;
        QWidget* widget = dialog;
        // Walks the focus chain once round, back to the dialog itself, keeping only widgets that
        // accept Tab focus.
        while ((widget = widget->nextInFocusChain()) != dialog) {
            if (widget->focusPolicy() & Qt::TabFocus)
                order << widget->objectName();
        }
        EXPECT_EQ(order, expected);
        EXPECT_EQ(QApplication::focusWidget(), dialog->findChild<QWidget*>("IDOK"));
        EXPECT_TRUE(Button(dialog, "IDOK")->isDefault());
        // Every child's geometry must lie inside the dialog's rectangle, so no control is cut off.
        for (QWidget* control : dialog->findChildren<QWidget*>())
            EXPECT_TRUE(dialog->rect().contains(control->geometry())) << control->objectName().toStdString();
    }
}

} // namespace
