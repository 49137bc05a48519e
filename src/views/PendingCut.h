#pragma once
// What a Cut leaves to do. Cut puts the data on the clipboard, as Copy does, and
// takes nothing out of its library: only a paste of that same data takes out
// what went in, so a cut whose data is replaced on the clipboard, or pasted into
// another program, loses nothing. The cut ends when the clipboard holds other
// data, and its entries drop out of it as they leave their category.
#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <unordered_set>
#include <vector>

class CKarvelloDoc;
class QMimeData;
struct LibraryChange;

namespace kvl {
struct Category;
struct FileEntry;
}

class PendingCut : public QObject {
    Q_OBJECT
public:
    explicit PendingCut(QObject* parent);

    // Puts `data` on the clipboard as the cut of these entries of `category`; or
    // of the whole category, entries it takes later included, when `whole`.
    void Start(QMimeData* data, CKarvelloDoc* document, kvl::Category* category,
               const std::vector<kvl::FileEntry*>& entries, bool whole);
    // Whether `data` is the data of the cut pending.
    bool Holds(const QMimeData* data) const;
    CKarvelloDoc* Document() const { return m_document; }
    kvl::Category* Category() const { return m_category; }
    bool Whole() const { return m_whole; }
    // The cut entries still in the category, in list order.
    std::vector<kvl::FileEntry*> Entries() const;
    void End();

private:
    void Follow(const LibraryChange& change);

    QByteArray m_id;  // in the data on the clipboard
    QPointer<CKarvelloDoc> m_document;
    kvl::Category* m_category = nullptr;
    std::unordered_set<const kvl::FileEntry*> m_entries;
    bool m_whole = false;
    QMetaObject::Connection m_following;
};
