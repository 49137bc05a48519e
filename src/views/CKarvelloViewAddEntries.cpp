// CKarvelloView: filling a category with files picked in the file dialog and with
// hyperlinks typed into the modeless hyperlink dialog.
#include "views/CKarvelloView.h"

#include "doc/CKarvelloDoc.h"
#include "model/Duplicates.h"
#include "model/Library.h"
#include "platform/MainFrameBase.h"
#include "platform/Seams.h"
#include "views/CKVLListView.h"

#include <QDir>
#include <QFileInfo>
#include <QStatusBar>

#include <memory>

namespace {

// Whether the category holds the entry already. A file picked alone is stored with
// a separator after its folder, one picked with others without it: for files the
// two locations are the same.
bool HasEntry(const kvl::Category* category, const QString& location, const kvl::Text& name,
              bool isUrl)
{
    if (category->entries.FindByLocationAndName(location.toStdU16String(), name))
        return true;
    if (isUrl)
        return false;
    const QString other = location.endsWith(QDir::separator()) ? location.chopped(1)
                                                               : location + QDir::separator();
    return !other.isEmpty() && category->entries.FindByLocationAndName(other.toStdU16String(), name);
}

// Adds the entry unless the category holds it already: the entry added, or null.
const kvl::FileEntry* AddEntry(CKarvelloDoc* document, kvl::Category* category, const QString& location,
                               const QString& name, bool isUrl)
{
    const kvl::Text nameText = name.toStdU16String();
    if (HasEntry(category, location, nameText, isUrl))
        return nullptr;
    auto entry = std::make_unique<kvl::FileEntry>();
    entry->name = nameText;
    entry->location = location.toStdU16String();
    entry->isUrl = isUrl;
    return document->AddEntry(category, std::move(entry));
}

} // namespace

void CKarvelloView::OnAddFile()
{
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::OpenMany;
    request.title = tr("Select your Files");
    request.filter = tr("All Files (*)");
    const QStringList paths = CurrentSeams().ChooseFiles(this, request);
    if (paths.isEmpty())
        return;
    // Before any file is looked at: choosing only files already there still counts.
    GetDocument()->SetModifiedFlag(true);
    AddSelectedFiles(paths);
}

void CKarvelloView::AddSelectedFiles(const QStringList& paths)
{
    kvl::Category* category = CategoryOf(m_hContextItem);
    if (!category)
        return;
    // A file picked alone keeps the separator after its folder; files picked
    // together get the bare folder (a root folder always ends in its separator).
    const bool alone = paths.size() == 1;
    //: An undo step: the files picked together.
    const CKarvelloDoc::EditGroup group(GetDocument(), tr("Add Files"));
    std::vector<const kvl::FileEntry*> added;
    for (const QString& path : paths) {
        const QFileInfo file(path);
        QString folder = QDir::toNativeSeparators(file.path());
        if (alone && !folder.endsWith(QDir::separator()))
            folder += QDir::separator();
        if (const kvl::FileEntry* entry = AddEntry(GetDocument(), category, folder, file.fileName(), false))
            added.push_back(entry);
    }
    if (m_pListView)
        m_pListView->ShowCategory(category);
    NoteAlsoElsewhere(category, added);
}

void CKarvelloView::NoteAlsoElsewhere(const kvl::Category* category, const std::vector<const kvl::FileEntry*>& added)
{
    if (!m_pMainFrame || added.empty())
        return;
    const auto holding = kvl::OtherCategoriesHolding(GetDocument()->m_library, category, added);
    QStringList names;
    int elsewhere = 0;
    for (const auto& others : holding) {
        elsewhere += !others.empty();
        for (const kvl::Category* other : others) {
            const QString name = QString::fromStdU16String(other->name);
            if (!names.contains(name))
                names.append(name);
        }
    }
    if (!elsewhere)
        return;
    const int count = int(added.size());
    //: Separates the names of categories in a list.
    const QString categories = names.join(tr(", "));
    const QString note = count == 1
        ? tr("1 added; it is also in %1").arg(categories)
        //: %n entries added to a category; %1 of them are also in the
        //: categories %2.
        : tr("%n added; %1 of them also in %2", nullptr, count).arg(QString::number(elsewhere), categories);
    m_pMainFrame->statusBar()->showMessage(note);
}

void CKarvelloView::OnAddHyperlink()
{
    // The dialog stays bound to this category's item whatever is right-clicked
    // while it is open.
    m_linkCategoryIndex = m_hContextItem ? indexFromItem(m_hContextItem) : QModelIndex();
    m_dlgNewLink.m_strName.clear();
    m_dlgNewLink.m_strLink.clear();
    //: The title of the hyperlink dialog: the library's name, (the category's name).
    m_dlgNewLink.ShowWith(tr("%1(%2)-Add new hyperlink")
                              .arg(QString::fromStdU16String(GetDocument()->m_library.name),
                                   m_hContextItem ? m_hContextItem->text(0) : QString()));
}

void CKarvelloView::OnHyperlinkEntered()
{
    // The category the dialog was opened for; nothing when its item is gone.
    kvl::Category* category = CategoryOf(itemFromIndex(m_linkCategoryIndex));
    if (!category)
        return;
    GetDocument()->SetModifiedFlag(true);
    const kvl::FileEntry* entry = AddEntry(GetDocument(), category, m_dlgNewLink.m_strLink, m_dlgNewLink.m_strName, true);
    if (m_pListView)
        m_pListView->ShowCategory(category);
    if (entry)
        NoteAlsoElsewhere(category, {entry});
}
