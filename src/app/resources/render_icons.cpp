// Renders the program's SVG images into the PNGs that it shows, one per size of
// kAppIconSizes, beside the SVGs. Run after changing one of the images shown:
//   ninja -C build render_icons
//   build/src/app/render_icons src/app/resources/{new,open,save,cut,copy,paste,print,about,karvello,kvl-document}.svg
// (the kvl-document PNGs are only installed, for the file manager.)
#include "app/AppIcons.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        const QFileInfo svg(QString::fromLocal8Bit(argv[i]));
        QSvgRenderer renderer(svg.filePath());
        if (!renderer.isValid()) {
            std::fprintf(stderr, "%s: not a valid SVG\n", argv[i]);
            ++failed;
            continue;
        }
        for (int size : kAppIconSizes) {
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();
            const QString png = QStringLiteral("%1/%2-%3.png").arg(svg.path(), svg.completeBaseName()).arg(size);
            if (!image.save(png)) {
                std::fprintf(stderr, "%s: cannot be written\n", qPrintable(png));
                ++failed;
            }
        }
    }
    return failed == 0 ? 0 : 1;
}
