#include "platform/UserImages.h"

#include "platform/BoundedRead.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace {

// A file of 800 KB may still claim (or, compressed, decode to) a huge picture: no
// file claiming more than this is not read at all, and of one that is, only the first
// row of cells.
constexpr int kMaxWidth = kUserImageWidth * 4096;
constexpr int kMaxHeight = 1024;

} // namespace

QList<QPixmap> LoadUserImages(const QString& path)
{
    QByteArray bytes;
    if (!ReadSmallFile(path, kUserImagesMaxBytes, &bytes))
        return {};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() < kUserImageWidth || size.height() < kUserImageHeight
        || size.width() > kMaxWidth || size.height() > kMaxHeight)
        return {};
    reader.setClipRect(QRect(0, 0, size.width() - size.width() % kUserImageWidth, kUserImageHeight));
    const QImage strip = reader.read();
    if (strip.isNull())
        return {};
    QList<QPixmap> images;
    for (int x = 0; x + kUserImageWidth <= strip.width(); x += kUserImageWidth)
        images.append(QPixmap::fromImage(strip.copy(x, 0, kUserImageWidth, kUserImageHeight)));
    return images;
}
