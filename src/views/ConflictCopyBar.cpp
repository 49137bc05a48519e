/*
 * Shows a non-modal bar that offers, one at a time, the conflicting copies found beside a
 * library's file. Look finds the next copy not yet in m_offered, and Offer shows it. Merge asks
 * the document to merge the copy and then offers Trash; both Trash and the close button go through
 * Next, which records the copy and looks again. The folder holding the file is watched so that new
 * copies show up, and a replaced library clears the record so its copies are offered anew.
 */
#include "views/ConflictCopyBar.h"

#include "doc/CKarvelloDoc.h"
#include "doc/ConflictCopies.h"
#include "platform/FileWatcher.h"
#include "platform/Seams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

ConflictCopyBar::ConflictCopyBar(CKarvelloDoc* document, QWidget* parent)
    : QFrame(parent), m_document(document)
{
    setObjectName(QStringLiteral("conflictCopyBar"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_text = new QLabel(this);
    m_text->setWordWrap(true);
    m_merge = new QPushButton(tr("&Merge"), this);
    m_merge->setObjectName(QStringLiteral("merge"));
    m_trash = new QPushButton(tr("Move to &Trash"), this);
    m_trash->setObjectName(QStringLiteral("trash"));
    // The close button has no fixed label: Offer sets it to Not Now and Merge sets it to Keep It.
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("close"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_merge);
    layout->addWidget(m_trash);
    layout->addWidget(m_close);
    connect(m_merge, &QPushButton::clicked, this, &ConflictCopyBar::Merge);
    connect(m_trash, &QPushButton::clicked, this, &ConflictCopyBar::Trash);
    connect(m_close, &QPushButton::clicked, this, &ConflictCopyBar::Next);
    // The copies of a file read (again) are offered anew, once the document has
    // taken the file's name.
    connect(m_document, &CKarvelloDoc::libraryChanged, this, [this](const LibraryChange& change) {
        if (change.kind != LibraryChange::LibraryReplaced)
            return;
        m_offered.clear();
        m_copy.clear();
        hide();
        QMetaObject::invokeMethod(this, &ConflictCopyBar::Look, Qt::QueuedConnection);
    });
    connect(&FileWatcher::Instance(), &FileWatcher::folderChanged, this, [this](const QString& folder) {
        if (folder == m_folder)
            Look();
    });
    hide();
    // Queued, so the first look happens from the event loop rather than inside the constructor.
    QMetaObject::invokeMethod(this, &ConflictCopyBar::Look, Qt::QueuedConnection);
}

ConflictCopyBar::~ConflictCopyBar()
{
    // Passing an empty folder unwatches the current one and starts no new watch.
    WatchFolder(QString());
}

void ConflictCopyBar::WatchFolder(const QString& folder)
{
    // An unchanged folder returns before touching the watcher, so each Watch is matched by exactly
    // one Unwatch.
    if (folder == m_folder)
        return;
    if (!m_folder.isEmpty())
        FileWatcher::Instance().Unwatch(m_folder);
    m_folder = folder;
    if (!m_folder.isEmpty())
        FileWatcher::Instance().Watch(m_folder);
}

void ConflictCopyBar::Look()
{
    const QFileInfo file(m_document->m_strFilePath);
    const bool isFile = !m_document->m_strFilePath.isEmpty() && file.isFile();
    WatchFolder(isFile ? file.absolutePath() : QString());
    if (!m_copy.isEmpty() && !QFileInfo::exists(m_copy)) {  // gone meanwhile
        m_copy.clear();
        hide();
    }
    // One copy at a time: while one is shown, folder changes do not replace it.
    if (!isFile || !m_copy.isEmpty())
        return;
    for (const QString& copy : ConflictCopiesOf(file.absoluteFilePath())) {
        // Copies already handled are skipped; the first new one becomes the offer.
        if (!m_offered.contains(copy)) {
            m_copy = copy;
            Offer();
            return;
        }
    }
}

void ConflictCopyBar::Offer()
{
    m_text->setText(tr("%1 is a conflicting copy of this library left by a sync program. Merge its "
                       "changes into this library?")
                        .arg(QFileInfo(m_copy).fileName()));
    m_merge->show();
    m_trash->hide();
    m_close->setText(tr("&Not Now"));
    show();
}

void ConflictCopyBar::Merge()
{
    // A failed merge leaves the bar offering the same copy with its buttons unchanged.
    if (!m_document->MergeCopy(m_copy))
        return;
    m_text->setText(tr("%1 was merged into this library (not saved yet). Move the copy to the trash?")
                        .arg(QFileInfo(m_copy).fileName()));
    m_merge->hide();
    m_trash->show();
    m_close->setText(tr("&Keep It"));
}

void ConflictCopyBar::Trash()
{
    // On failure the copy stays current, with Trash and Keep It still showing, so the user can try
    // again or keep it.
    if (!QFile::moveToTrash(m_copy)) {
        AppMessageBox(tr("%1 could not be moved to the trash.").arg(QDir::toNativeSeparators(m_copy)),
                      MsgKind::Warning, this);
        return;
    }
    Next();
}

void ConflictCopyBar::Next()
{
    // The copy is recorded whether it was merged, kept, trashed or dismissed, so it is not offered
    // again until the library is replaced.
    m_offered << m_copy;
    m_copy.clear();
    hide();
    Look();
}
