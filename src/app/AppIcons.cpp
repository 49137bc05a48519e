/*
 * Wraps the program's PNG resources in a QIcon whose engine reads an image only on demand. It
 * picks the smallest stored size that covers the side asked for, scales it down, and caches one
 * pixmap per side and mode. paint turns a logical rectangle into device pixels and goes through
 * the same cache.
 */
#include "app/AppIcons.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPaintDevice>
#include <QStyle>
#include <QStyleOption>

#include <map>
#include <utility>

namespace {

// Reads an image only when it is first shown, at the one size the screen needs:
// QIcon's own engine would read every size of every image on creation.
class PngSizesEngine : public QIconEngine {
public:
    explicit PngSizesEngine(QLatin1String name) : m_name(name) {}

    QIconEngine* clone() const override { return new PngSizesEngine(*this); }

    // Mode and state are ignored: each of them reports every size in kAppIconSizes.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int size : kAppIconSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // The icon is kept square by using the smaller dimension; the floor of 1 keeps an empty
        // request from scaling to nothing. For example, a 20x16 request gives side 16.
        const int side = qMax(1, qMin(size.width(), size.height()));
        // operator[] inserts a null pixmap on the first lookup, which is what marks the entry as
        // unread. The key leaves out the state.
        QPixmap& cached = m_pixmaps[{side, mode}];
        if (cached.isNull()) {
            // For side 20, Read loads the 24 image and this scales it down to 20.
            cached = QPixmap::fromImage(Read(side).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            // generatedIconPixmap needs a widget style, so without a QApplication, modes other
            // than Normal get the plain image.
            if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
                QStyleOption option;
                option.palette = QApplication::palette();
                cached = QApplication::style()->generatedIconPixmap(mode, cached, &option);
            }
        }
        return cached;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // For a 16x16 rect on a 1.5 device, this asks for a 24 pixel pixmap, then marks it as 1.5
        // so it fills 16 logical pixels.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap image = pixmap(rect.size() * ratio, mode, state);
        image.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, image);
    }

private:
    // The smallest drawing at least `side` pixels wide, else the largest.
    QImage Read(int side) const
    {
        // With side 20 the loop stops at 24; with side 64 it runs out and keeps 48, the last size.
        int best = 0;
        for (int size : kAppIconSizes) {
            best = size;
            if (size >= side)
                break;
        }
        return QImage(QStringLiteral(":/icons/%1-%2.png").arg(m_name).arg(best), "PNG");
    }

    QString m_name;
    std::map<std::pair<int, QIcon::Mode>, QPixmap> m_pixmaps;
};

} // namespace

QIcon AppIcon(QLatin1String name)
{
    return QIcon(new PngSizesEngine(name));
}
