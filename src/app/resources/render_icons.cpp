// Renders the program's SVG images into the PNGs that it shows, one per size of
// kAppIconSizes, beside the SVGs. Run after changing one of the images shown:
//   ninja -C build render_icons
//   build/src/app/render_icons src/app/resources/{new,open,save,cut,copy,paste,undo,redo,print,about,karvello,kvl-document}.svg
// (the kvl-document PNGs also go to the file manager's icons, on installation.)
// --sizes and --into render other sizes into another folder; the Windows icons
// (see windows/karvello.rc) are made from such PNGs with icotool (icoutils):
//   build/src/app/render_icons --sizes 16,24,32,48,256 --into /tmp/ico src/app/resources/karvello.svg
//   build/src/app/render_icons --sizes 16,32,48,256 --into /tmp/ico src/app/resources/kvl-document.svg
//   cd /tmp/ico; ico=$OLDPWD/src/app/resources/windows
//   icotool -c -b 32 -o $ico/karvello.ico karvello-{16,24,32,48}.png --raw=karvello-256.png
//   icotool -c -b 32 -o $ico/kvl-document.ico kvl-document-{16,32,48}.png --raw=kvl-document-256.png
#include "app/AppIcons.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<int> sizes(std::begin(kAppIconSizes), std::end(kAppIconSizes));
    QString into;  // empty: beside each SVG
    int i = 1;
    for (; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--sizes") == 0) {
            sizes.clear();
            for (const QString& size : QString::fromLocal8Bit(argv[i + 1]).split(QLatin1Char(',')))
                sizes.push_back(size.toInt());
        } else if (std::strcmp(argv[i], "--into") == 0) {
            into = QString::fromLocal8Bit(argv[i + 1]);
            QDir().mkpath(into);
        } else {
            break;
        }
    }
    int failed = 0;
    for (; i < argc; ++i) {
        const QFileInfo svg(QString::fromLocal8Bit(argv[i]));
        QSvgRenderer renderer(svg.filePath());
        if (!renderer.isValid()) {
            std::fprintf(stderr, "%s: not a valid SVG\n", argv[i]);
            ++failed;
            continue;
        }
        for (int size : sizes) {
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();
            const QString png = QStringLiteral("%1/%2-%3.png")
                                    .arg(into.isEmpty() ? svg.path() : into, svg.completeBaseName())
                                    .arg(size);
            if (!image.save(png)) {
                std::fprintf(stderr, "%s: cannot be written\n", qPrintable(png));
                ++failed;
            }
        }
    }
    return failed == 0 ? 0 : 1;
}
