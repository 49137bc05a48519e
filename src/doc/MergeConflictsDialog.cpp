/*
 * Shows one table row for each merge conflict and lets the user pick a side per row, or for all
 * rows at once. Each row's two radio buttons form an exclusive QButtonGroup whose ids are
 * MergeSide values. Toggling a button writes that side straight into the `keep` of its conflict
 * through a reference, so the caller's vector holds the choices as they are made. The caller's
 * vector must therefore stay in place, neither destroyed nor resized, while the dialog lives.
 * KeepAll checks the same button in every group, which goes through that same write.
 */
#include "doc/MergeConflictsDialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Column indexes of the table; ColumnCount, 4, is the number of columns.
enum Column { Record, Field, Mine, Theirs, ColumnCount };

QString ToQString(std::u16string_view text)
{
    // The size is passed along, so the view needs no terminating null.
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QString FieldName(kvl::MergeField field)
{
    switch (field) {
    case kvl::MergeField::LibraryName: return MergeConflictsDialog::tr("library name");
    case kvl::MergeField::CategoryName: return MergeConflictsDialog::tr("category name");
    case kvl::MergeField::Authors: return MergeConflictsDialog::tr("authors");
    case kvl::MergeField::Description: return MergeConflictsDialog::tr("description");
    }
    // An empty name for a value that none of the cases names.
    return {};
}

// Where the field is: the library, a category, or an entry of a category.
QString RecordOf(const kvl::MergeConflict& conflict)
{
    // A null category marks the library's own name; a category with a null entry marks that
    // category's name.
    if (!conflict.category)
        //: A record of a merge conflict: the library itself (its name).
        return MergeConflictsDialog::tr("Library");
    const QString category = ToQString(conflict.category->name.view());
    if (!conflict.entry)
        return category;
    //: A record of a merge conflict: %1 is a category, %2 an entry of it.
    return MergeConflictsDialog::tr("%1: %2").arg(category, ToQString(conflict.entry->name.view()));
}

QRadioButton* SideButton(const kvl::Text& text)
{
    // A text with line breaks shows on one line; the whole text is its tip.
    auto* button = new QRadioButton(ToQString(text).simplified());
    button->setToolTip(ToQString(text));
    return button;
}

} // namespace

MergeConflictsDialog::MergeConflictsDialog(std::vector<kvl::MergeConflict>& conflicts, const QString& file,
                                           QWidget* parent)
    : QDialog(parent), m_conflicts(conflicts)
{
    setWindowTitle(tr("Merge Conflicts"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(tr("These fields were changed both in this window and in %1.\nChoose the value to keep:")
                       .arg(QDir::toNativeSeparators(file))));

    // One row per conflict, in the vector's order, so row i edits conflicts[i].
    auto* table = new QTableWidget(static_cast<int>(conflicts.size()), ColumnCount, this);
    table->setObjectName(QStringLiteral("conflicts"));
    table->setHorizontalHeaderLabels({tr("Record"), tr("Field"), tr("Keep mine"), tr("Keep theirs")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->verticalHeader()->hide();
    // Every column first fits its contents; the two side columns are then set to stretch instead.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The two sides share the width.
    table->horizontalHeader()->setSectionResizeMode(Mine, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(Theirs, QHeaderView::Stretch);
    for (int row = 0; row < table->rowCount(); ++row) {
        // The lambda below captures this reference, so it writes into the caller's element for as
        // long as the vector keeps its storage.
        kvl::MergeConflict& conflict = conflicts[static_cast<std::size_t>(row)];
        table->setItem(row, Record, new QTableWidgetItem(RecordOf(conflict)));
        table->setItem(row, Field, new QTableWidgetItem(FieldName(conflict.field)));
        // Parented to the table, the group is deleted with it. Groups are exclusive by default, so
        // only one side of a row is ever checked.
        auto* group = new QButtonGroup(table);
        QRadioButton* mine = SideButton(conflict.ours);
        QRadioButton* theirs = SideButton(conflict.theirs);
        // The ids are MergeSide values cast to int; the toggle lambda casts them back, and KeepAll
        // finds buttons by the same ids.
        group->addButton(mine, static_cast<int>(kvl::MergeSide::Ours));
        group->addButton(theirs, static_cast<int>(kvl::MergeSide::Theirs));
        (conflict.keep == kvl::MergeSide::Ours ? mine : theirs)->setChecked(true);
        // idToggled fires for both the button being unchecked and the one being checked; only the
        // checked one sets `keep`.
        connect(group, &QButtonGroup::idToggled, this, [&conflict](int side, bool checked) {
            if (checked)
                conflict.keep = static_cast<kvl::MergeSide>(side);
        });
        table->setCellWidget(row, Mine, mine);
        table->setCellWidget(row, Theirs, theirs);
        // m_rows[i] is the group of row i, and KeepAll walks the groups in that order.
        m_rows.push_back(group);
    }
    layout->addWidget(table);

    auto* all = new QHBoxLayout;
    auto* keepMine = new QPushButton(tr("Keep Mine for All"));
    keepMine->setObjectName(QStringLiteral("keepMineForAll"));
    auto* keepTheirs = new QPushButton(tr("Keep Theirs for All"));
    keepTheirs->setObjectName(QStringLiteral("keepTheirsForAll"));
    connect(keepMine, &QPushButton::clicked, this, [this] { KeepAll(kvl::MergeSide::Ours); });
    connect(keepTheirs, &QPushButton::clicked, this, [this] { KeepAll(kvl::MergeSide::Theirs); });
    all->addWidget(keepMine);
    all->addWidget(keepTheirs);
    all->addStretch();
    layout->addLayout(all);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    //: The button that merges with the values chosen.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Merge"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(720, 360);
}

void MergeConflictsDialog::KeepAll(kvl::MergeSide side)
{
    // Checking a button unchecks its partner and fires idToggled, so each conflict's `keep` is
    // updated by its row's lambda as well.
    for (QButtonGroup* group : m_rows)
        group->button(static_cast<int>(side))->setChecked(true);
}
