#include "app/CAboutDlg.h"

#include <QFontMetricsF>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {
// Dialog units as Windows derives them from the dialog font: a horizontal unit is
// a quarter of the average character width, a vertical one an eighth of the height.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font)
    {
        const QFontMetricsF metrics(font);
        m_x = metrics.horizontalAdvance(
                  QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0 / 4.0;
        m_y = metrics.height() / 8.0;
    }
    QRect Rect(int x, int y, int width, int height) const
    {
        const QPoint topLeft(qRound(x * m_x), qRound(y * m_y));
        const QPoint end(qRound((x + width) * m_x), qRound((y + height) * m_y));
        return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
    }

private:
    qreal m_x = 1;
    qreal m_y = 1;
};
} // namespace

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(tr("About Karvello"));
    const DialogUnits units(font());
    setFixedSize(units.Rect(0, 0, 237, 86).size());

    const QRect iconRect = units.Rect(12, 6, 21, 20);
    const int side = qMin(iconRect.width(), iconRect.height());
    auto* icon = new QLabel(this);
    icon->setGeometry(QRect(iconRect.topLeft(), QSize(side, side)));
    icon->setPixmap(QIcon(QStringLiteral(":/icons/karvello.svg")).pixmap(QSize(side, side), devicePixelRatioF()));

    const struct {
        int x, y, width, height;
        QString text;
    } texts[] = {
        {60, 6, 114, 8, tr("Karvello, Version %1").arg(QLatin1String(KARVELLO_VERSION_MAJOR_MINOR))},
        //: The About box's lines have fixed widths: about as long as the English at most.
        {60, 24, 131, 12, tr("Written by the Karvello developers")},
        {12, 42, 210, 8, tr("Copyright (C) 2026 The Karvello developers")},
        {12, 60, 156, 8, tr("Distributed under the MIT License.")},
    };
    for (const auto& text : texts) {
        auto* label = new QLabel(text.text, this);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(units.Rect(text.x, text.y, text.width, text.height));
    }

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setGeometry(units.Rect(90, 72, 50, 12));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
