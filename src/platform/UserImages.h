#pragma once
// Pictures for toolbar buttons that users supply: a bitmap whose cells of 16 x 15
// pixels, left to right, are the images.
#include <QList>
#include <QPixmap>
#include <QString>

constexpr int kUserImageWidth = 16;
constexpr int kUserImageHeight = 15;
// The largest image file read.
constexpr qint64 kUserImagesMaxBytes = 819200;

// The images of the file at `path`; empty when it is missing, no regular file, larger than
// kUserImagesMaxBytes, unreadable or smaller than one cell.
QList<QPixmap> LoadUserImages(const QString& path);
