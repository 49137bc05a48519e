#include "doc/ConflictCopies.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

bool IsConflictCopyOf(const QString& fileName, const QString& libraryFileName)
{
    const QFileInfo library(libraryFileName);
    const QString stem = QRegularExpression::escape(library.completeBaseName());
    const QString suffix = library.suffix().isEmpty() ? QString() : QRegularExpression::escape("." + library.suffix());
    const QRegularExpression copy(QStringLiteral("^%1(?:\\.sync-conflict-\\d{8}-\\d{6}-[0-9A-Z]{7}"
                                                 "| \\(.+'s conflicted copy \\d{4}-\\d{2}-\\d{2}\\)"
                                                 "| \\(conflicted copy \\d{4}-\\d{2}-\\d{2} \\d{6}\\))%2$")
                                      .arg(stem, suffix));
    return copy.match(fileName).hasMatch();
}

QStringList ConflictCopiesOf(const QString& libraryPath)
{
    const QFileInfo library(libraryPath);
    QStringList copies;
    const QFileInfoList files = library.dir().entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& file : files)
        if (IsConflictCopyOf(file.fileName(), library.fileName()))
            copies << file.absoluteFilePath();
    return copies;
}
