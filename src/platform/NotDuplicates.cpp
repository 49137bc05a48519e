/*
 * Keeps the not-duplicates marks as one JSON object in a single settings value, which maps each
 * library's absolute path to an array of group keys. Loading parses that value afresh on each
 * call, and marking rewrites the whole value.
 */
#include "platform/NotDuplicates.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

namespace {

// {"<library file>": ["<key>", ...], ...}
const QString kNotDuplicates = QStringLiteral("NotDuplicates");

QJsonObject ReadMarks(const QSettings& settings)
{
    // A missing or malformed value parses to an empty object, and then every library has no marks.
    return QJsonDocument::fromJson(settings.value(kNotDuplicates).toString().toUtf8()).object();
}

QString FileKey(const QString& libraryFile)
{
    // Using absolute paths lets a relative name and an absolute name of the same file share one
    // set of marks.
    return QFileInfo(libraryFile).absoluteFilePath();
}

} // namespace

std::unordered_set<std::string> LoadNotDuplicates(const QString& libraryFile)
{
    std::unordered_set<std::string> keys;
    for (const QJsonValue& key : ReadMarks(QSettings()).value(FileKey(libraryFile)).toArray())
        keys.insert(key.toString().toStdString());
    return keys;
}

void MarkNotDuplicates(const QString& libraryFile, const std::string& key)
{
    QSettings settings;
    QJsonObject marks = ReadMarks(settings);
    QJsonArray keys = marks.value(FileKey(libraryFile)).toArray();
    const QString marked = QString::fromStdString(key);
    // A key that is already marked leaves the settings unwritten.
    if (keys.contains(marked))
        return;
    keys.append(marked);
    marks.insert(FileKey(libraryFile), keys);
    settings.setValue(kNotDuplicates, QString::fromUtf8(QJsonDocument(marks).toJson(QJsonDocument::Compact)));
}
