/*
 * Tracks one pending cut. Start tags the clipboard data with a fresh random id and records the
 * document, category and entries, and Holds compares a clipboard's id with it. Any clipboard
 * change whose data lacks that id ends the cut. While the cut lasts, Follow drops entries removed
 * from the category, and ends the cut when the category or the whole library goes.
 */
#include "views/PendingCut.h"

#include "doc/CKarvelloDoc.h"
#include "model/Library.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUuid>

namespace {

const QString kCutType = QStringLiteral("application/x-karvello-cut");

} // namespace

PendingCut::PendingCut(QObject* parent) : QObject(parent)
{
    // This also fires for changes made by other programs, so whatever replaces the data ends the
    // cut.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        if (!Holds(QGuiApplication::clipboard()->mimeData()))
            End();
    });
}

void PendingCut::Start(QMimeData* data, CKarvelloDoc* document, kvl::Category* category,
                       const std::vector<kvl::FileEntry*>& entries, bool whole)
{
    const QByteArray id = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    data->setData(kCutType, id);
    QGuiApplication::clipboard()->setMimeData(data);  // ends the cut before
    // If dataChanged only arrives after this, Holds finds the new id and keeps the new cut. Either
    // way, the earlier cut's state and document connection are cleared before the new cut is
    // recorded.
    End();
    m_id = id;
    m_document = document;
    m_category = category;
    m_entries.insert(entries.begin(), entries.end());
    m_whole = whole;
    m_following = connect(document, &CKarvelloDoc::libraryChanged, this, &PendingCut::Follow);
}

bool PendingCut::Holds(const QMimeData* data) const
{
    // m_document is a QPointer, so a destroyed document makes this false even before End runs.
    return m_document && !m_id.isEmpty() && data && data->data(kCutType) == m_id;
}

std::vector<kvl::FileEntry*> PendingCut::Entries() const
{
    std::vector<kvl::FileEntry*> entries;
    if (!m_document)
        return entries;
    // Walking the category's own list gives list order and leaves out entries that are gone. With
    // whole, entries added after Start are included too.
    for (kvl::FileEntry* entry = m_category->entries.head; entry; entry = entry->next) {
        if (m_whole || m_entries.count(entry))
            entries.push_back(entry);
    }
    return entries;
}

void PendingCut::End()
{
    disconnect(m_following);
    m_id.clear();
    m_document = nullptr;
    m_category = nullptr;
    m_entries.clear();
    m_whole = false;
}

void PendingCut::Follow(const LibraryChange& change)
{
    switch (change.kind) {
    case LibraryChange::EntryRemoved:
        if (change.category == m_category)
            m_entries.erase(change.entry);
        break;
    case LibraryChange::EntriesRemoved:
        if (change.category == m_category) {
            for (const kvl::FileEntry* entry : change.entries)
                m_entries.erase(entry);
        }
        break;
    case LibraryChange::CategoryRemoved:
        if (change.category == m_category)
            End();
        break;
    case LibraryChange::LibraryReplaced:
        End();
        break;
    default:
        break;
    }
}
