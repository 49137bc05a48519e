/*
 * Places a dialog's controls by rectangles given in dialog units and turns them into pixels from
 * the measured size of the dialog's font. Each control is recorded with its rectangle as it is
 * added. That lets LayOut resize the dialog and place every control again when the font changes
 * after the first showing. ShowWith makes the controls and lays them out once, then on every
 * showing copies members into them through UpdateData(false) and shows the dialog without
 * blocking.
 */
#include "dialogs/TemplateDialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// What the user may type into an edit field, as the platform's edit control allows.
constexpr int kTypingLimit = 32767;

} // namespace

TemplateDialog::TemplateDialog(QWidget* parent, const QString& title, QSize size)
    : QDialog(parent)
    , m_size(size)
{
    setWindowTitle(title);
}

void TemplateDialog::ShowWith(const QString& title)
{
    // Controls are made and measured only the first time; later showings reuse them.
    if (!m_hasWindow) {
        CreateControls();
        LayOut();
        // At the owner's top left, as the dialog's own position says.
        if (parentWidget())
            move(parentWidget()->mapToGlobal(QPoint(0, 0)));
        m_hasWindow = true;
    }
    // Members are copied into the controls before each showing, so every showing displays the
    // current values.
    UpdateData(false);
    SetTitle(title);
    show();
}

void TemplateDialog::SetTitle(const QString& title)
{
    // "[*]" would otherwise be taken for the modified mark and vanish from the title.
    setWindowTitle(QString(title).replace(QLatin1String("[*]"), QLatin1String("[*][*]")));
}

void TemplateDialog::AddOkCancel(QRect ok, QRect cancel)
{
    // Qt's own translations hold the standard buttons' texts.
    auto* okButton = new QPushButton(QCoreApplication::translate("QPlatformTheme", "OK"), this);
    okButton->setObjectName(QStringLiteral("IDOK"));
    okButton->setDefault(true);
    Place(okButton, ok);
    // OK goes to the subclass's handler, which decides whether OnOK runs; Cancel hides the dialog
    // through reject.
    connect(okButton, &QPushButton::clicked, this, &TemplateDialog::OnBnClickedOk);
    auto* cancelButton = new QPushButton(QCoreApplication::translate("QPlatformTheme", "Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("IDCANCEL"));
    Place(cancelButton, cancel);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QLineEdit* TemplateDialog::AddEdit(QRect rect, const char* id)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(id));
    Place(edit, rect);
    return edit;
}

QLabel* TemplateDialog::AddStatic(const QString& text, QRect rect, const char* id)
{
    auto* label = new QLabel(text, this);
    if (id)
        label->setObjectName(QLatin1String(id));
    label->setTextFormat(Qt::PlainText);  // entry names may hold "<" or "&"
    label->setWordWrap(true);
    // Top alignment makes wrapped text start at its rectangle's top edge.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(label, rect);
    return label;
}

void TemplateDialog::SetEditText(QLineEdit* edit, const QString& text)
{
    // The limit is raised to the text's length where the text is longer: a 40000-character text
    // gets a limit of 40000 and is set whole.
    edit->setMaxLength(std::max(kTypingLimit, static_cast<int>(text.size())));
    edit->setText(text);
    // Shows the start of a text that is longer than the field.
    edit->setCursorPosition(0);
}

void TemplateDialog::OnOK()
{
    // Controls are copied into members before the dialog is hidden.
    UpdateData(true);
    accept();
}

void TemplateDialog::changeEvent(QEvent* event)
{
    // Before the first showing there are no laid-out controls to move, and ShowWith runs LayOut
    // itself.
    if (event->type() == QEvent::FontChange && m_hasWindow)
        LayOut();
    QDialog::changeEvent(event);
}

void TemplateDialog::Place(QWidget* control, QRect rect)
{
    // The rectangle is kept so that LayOut can place the control again for a new font.
    m_controls.emplace_back(control, rect);
    control->setGeometry(ToPixels(rect));
}

void TemplateDialog::LayOut()
{
    // Measured once per font: each control's placing would otherwise lay out the
    // alphabet again.
    const QFontMetrics metrics(font());
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The width is the advance of the 52 letters over 26, plus one, halved, which rounds their
    // average to a whole pixel: an advance of 364 gives (14 + 1) / 2 = 7.
    m_charSize = QSize((metrics.horizontalAdvance(letters) / 26 + 1) / 2, metrics.height());
    setFixedSize(ToPixels(QRect(QPoint(0, 0), m_size)).size());
    for (const auto& [control, rect] : m_controls)
        control->setGeometry(ToPixels(rect));
}

QRect TemplateDialog::ToPixels(QRect rect) const
{
    const int charWidth = m_charSize.width();
    const int charHeight = m_charSize.height();
    const auto x = [charWidth](int units) { return static_cast<int>(std::lround(units * charWidth / 4.0)); };
    const auto y = [charHeight](int units) { return static_cast<int>(std::lround(units * charHeight / 8.0)); };
    // The right and bottom edges are converted from left plus width and top plus height, less one
    // pixel, so controls that touch in units also touch in pixels. With 7 by 16 pixel characters,
    // the rectangle (10, 8, 40, 14) gives left 18, top 16, right 87 and bottom 43.
    return QRect(QPoint(x(rect.left()), y(rect.top())),
                 QPoint(x(rect.left() + rect.width()) - 1, y(rect.top() + rect.height()) - 1));
}
