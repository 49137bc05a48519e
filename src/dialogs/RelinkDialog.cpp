#include "dialogs/RelinkDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum Column { EntryColumn, OldColumn, NewColumn };

QString NativeFolder(const kvl::Text& folder)
{
    return QDir::toNativeSeparators(QString::fromStdU16String(folder));
}

} // namespace

RelinkDialog::RelinkDialog(std::vector<kvl::RelinkChoice> choices, const QString& folder,
                           bool complete, QWidget* parent)
    : QDialog(parent), m_choices(std::move(choices)), m_rows(new QTreeWidget)
{
    setWindowTitle(QStringLiteral("Find in Folder"));
    std::size_t found = 0;
    for (const kvl::RelinkChoice& choice : m_choices)
        found += !choice.candidates.empty();
    QString text = QStringLiteral("Files found in %1 for %2 of %3 missing entries. "
                                  "Ticked entries are relinked to their new folder.")
                       .arg(QDir::toNativeSeparators(folder))
                       .arg(found)
                       .arg(m_choices.size());
    if (!complete)
        text += QStringLiteral("\nThe search stopped at its limit: choose a folder closer to the files "
                               "to find more.");
    auto* label = new QLabel(text);
    label->setWordWrap(true);

    m_rows->setColumnCount(3);
    m_rows->setHeaderLabels({QStringLiteral("Entry"), QStringLiteral("Old folder"),
                             QStringLiteral("New folder")});
    m_rows->setRootIsDecorated(false);
    m_rows->setUniformRowHeights(true);
    m_rows->header()->setStretchLastSection(true);
    for (std::size_t row = 0; row < m_choices.size(); ++row) {
        auto* item = new QTreeWidgetItem(m_rows);
        item->setText(EntryColumn, QString::fromStdU16String(m_choices[row].name));
        item->setText(OldColumn, NativeFolder(m_choices[row].oldLocation));
        FillRow(row);
    }
    m_rows->resizeColumnToContents(EntryColumn);
    m_rows->resizeColumnToContents(OldColumn);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Relink"));
    buttons->button(QDialogButtonBox::Ok)->setEnabled(found > 0);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_rows, 1);
    layout->addWidget(buttons);
    resize(720, 360);
}

void RelinkDialog::FillRow(std::size_t row)
{
    const kvl::RelinkChoice& choice = m_choices[row];
    QTreeWidgetItem* item = m_rows->topLevelItem(static_cast<int>(row));
    m_rows->removeItemWidget(item, NewColumn);
    if (choice.candidates.empty()) {
        item->setText(NewColumn, QStringLiteral("not found"));
        item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        return;
    }
    item->setFlags(item->flags() | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(EntryColumn, choice.chosen >= 0 ? Qt::Checked : Qt::Unchecked);
    if (choice.candidates.size() == 1) {
        item->setText(NewColumn, NativeFolder(choice.candidates.front()));
        return;
    }
    item->setText(NewColumn, QString());
    auto* places = new QComboBox;
    for (const kvl::Text& candidate : choice.candidates)
        places->addItem(NativeFolder(candidate));
    places->setCurrentIndex(choice.chosen >= 0 ? choice.chosen : -1);
    places->setPlaceholderText(QStringLiteral("found in %1 places").arg(choice.candidates.size()));
    connect(places, &QComboBox::activated, this, [this, row](int index) { Choose(row, index); });
    m_rows->setItemWidget(item, NewColumn, places);
}

void RelinkDialog::Choose(std::size_t row, int candidate)
{
    if (row >= m_choices.size() || candidate < 0
        || candidate >= static_cast<int>(m_choices[row].candidates.size()))
        return;
    std::vector<int> before;
    for (const kvl::RelinkChoice& choice : m_choices)
        before.push_back(choice.chosen);
    m_choices[row].chosen = candidate;
    kvl::FollowChoice(m_choices, row);
    for (std::size_t other = 0; other < m_choices.size(); ++other) {
        if (other != row && m_choices[other].chosen != before[other])
            FillRow(other);
    }
    m_rows->topLevelItem(static_cast<int>(row))->setCheckState(EntryColumn, Qt::Checked);
}

std::vector<std::pair<std::size_t, kvl::Text>> RelinkDialog::Relinks() const
{
    std::vector<std::pair<std::size_t, kvl::Text>> relinks;
    for (std::size_t row = 0; row < m_choices.size(); ++row) {
        const kvl::RelinkChoice& choice = m_choices[row];
        const QTreeWidgetItem* item = m_rows->topLevelItem(static_cast<int>(row));
        if (choice.chosen >= 0 && item->checkState(EntryColumn) == Qt::Checked)
            relinks.emplace_back(row, choice.candidates[choice.chosen]);
    }
    return relinks;
}
