#include "doc/ConflictCopies.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The names of the copies of the file named `libraryFileName`.
QRegularExpression CopyPattern(const QString& libraryFileName)
{
    const QFileInfo library(libraryFileName);
    const QString stem = QRegularExpression::escape(library.completeBaseName());
    const QString suffix = library.suffix().isEmpty() ? QString() : QRegularExpression::escape("." + library.suffix());
    return QRegularExpression(QStringLiteral("^%1(?:\\.sync-conflict-\\d{8}-\\d{6}-[0-9A-Z]{7}"
                                             "| \\(.+'s conflicted copy \\d{4}-\\d{2}-\\d{2}\\)"
                                             "| \\(conflicted copy \\d{4}-\\d{2}-\\d{2} \\d{6}\\))%2$")
                                  .arg(stem, suffix));
}

// Every copy's name starts with the library's own name without its suffix, then
// ".sync-conflict-" or " (": most names in a folder are told apart without the
// pattern, which costs far more to make than to use.
bool MayBeCopy(const QString& fileName, const QString& stem)
{
    if (!fileName.startsWith(stem))
        return false;
    const QStringView rest = QStringView(fileName).mid(stem.size());
    return rest.startsWith(QLatin1String(".sync-conflict-")) || rest.startsWith(QLatin1String(" ("));
}

} // namespace

bool IsConflictCopyOf(const QString& fileName, const QString& libraryFileName)
{
    return MayBeCopy(fileName, QFileInfo(libraryFileName).completeBaseName())
           && CopyPattern(libraryFileName).match(fileName).hasMatch();
}

QStringList ConflictCopiesOf(const QString& libraryPath)
{
    const QFileInfo library(libraryPath);
    const QString stem = library.completeBaseName();
    QStringList copies;
    QRegularExpression pattern;  // made for the first name that may be a copy
    for (const QString& name : library.dir().entryList(QDir::Files, QDir::Name)) {
        if (!MayBeCopy(name, stem))
            continue;
        if (pattern.pattern().isEmpty())
            pattern = CopyPattern(library.fileName());
        if (pattern.match(name).hasMatch())
            copies << library.dir().absoluteFilePath(name);
    }
    return copies;
}
