/*
 * Shows a relink proposal in a tree view over a RelinkTableModel, under a summary of how many
 * missing entries had files found and above the Relink and Cancel buttons. The new folder column
 * is edited through PlaceDelegate, which builds a combo box backed by a PlaceList only when a cell
 * is edited, so only one entry's candidates are listed at a time. A pick in the combo box reaches
 * the model through setData, and the caller reads the outcome back through Relinks and Choices
 * once the dialog is accepted.
 */
#include "dialogs/RelinkDialog.h"

#include "dialogs/RelinkTableModel.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The places of one entry, made as the list shows them: a name may be found in
// very many places.
class PlaceList : public QAbstractListModel {
public:
    // The list keeps a reference to the choice and reads its candidates each time it is asked,
    // instead of holding its own copy of them.
    PlaceList(const kvl::RelinkChoice& choice, QObject* parent) : QAbstractListModel(parent), m_choice(choice) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // A flat list: no row has children.
        return parent.isValid() ? 0 : static_cast<int>(m_choice.CandidateCount());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Only the displayed text is given; the edit role and every other role come back empty.
        if (!index.isValid() || role != Qt::DisplayRole)
            return {};
        return QDir::toNativeSeparators(
            QString::fromStdU16String(m_choice.Candidate(static_cast<std::size_t>(index.row()))));
    }

private:
    const kvl::RelinkChoice& m_choice;
};

// Picks the new folder of an entry found in several places, from a list made for
// the row being edited only.
class PlaceDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // The row's choice is looked up in the model's proposal by row number, so the list holds
        // the candidates of the edited entry only.
        const auto* rows = static_cast<const RelinkTableModel*>(index.model());
        const kvl::RelinkChoice& choice = rows->Proposal()[static_cast<std::size_t>(index.row())];
        auto* places = new QComboBox(parent);
        places->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);  // measures no rows
        places->setModel(new PlaceList(choice, places));
        // Equal item heights spare the view measuring each of what may be very many places.
        if (auto* list = qobject_cast<QListView*>(places->view()))
            list->setUniformItemSizes(true);
        // The placeholder shows while no item is current, which is the case while the entry's
        // chosen index is negative.
        places->setPlaceholderText(RelinkTableModel::PlacesText(choice.CandidateCount()));
        // Picking an item, even the one already current, writes it to the model and closes the
        // editor at once, so one pick ends the edit.
        connect(places, &QComboBox::activated, this, [this, places] {
            auto* self = const_cast<PlaceDelegate*>(this);
            emit self->commitData(places);
            emit self->closeEditor(places);
        });
        return places;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        static_cast<QComboBox*>(editor)->setCurrentIndex(index.data(Qt::EditRole).toInt());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const int place = static_cast<QComboBox*>(editor)->currentIndex();
        // An index of -1 means nothing was picked, and the model keeps the place it had.
        if (place >= 0)
            model->setData(index, place);
    }
};

} // namespace

RelinkDialog::RelinkDialog(kvl::RelinkProposal proposal, const QString& folder, bool complete,
                           QWidget* parent)
    : QDialog(parent), m_model(new RelinkTableModel(std::move(proposal), this)), m_rows(new QTreeView)
{
    setWindowTitle(tr("Find in Folder"));
    const kvl::RelinkProposal& choices = m_model->Proposal();
    std::size_t found = 0;
    // Each entry with at least one candidate counts once, the comparison adding 0 or 1. For 5
    // entries of which 3 had files found, the text reads "for 3 of 5 missing entries".
    for (std::size_t row = 0; row < choices.size(); ++row)
        found += choices[row].CandidateCount() > 0;
    //: %1 is a folder, %2 the number of the %n entries found there.
    QString text = tr("Files found in %1 for %2 of %n missing entries. "
                      "Ticked entries are relinked to their new folder.",
                      nullptr, static_cast<int>(choices.size()))
                       .arg(QDir::toNativeSeparators(folder), QString::number(found));
    // complete is false when the search stopped at its limit; the hint then follows on its own
    // line.
    if (!complete)
        text += QLatin1Char('\n')
            + tr("The search stopped at its limit: choose a folder closer to the files "
                 "to find more.");
    auto* label = new QLabel(text);
    label->setWordWrap(true);

    m_rows->setModel(m_model);
    m_rows->setItemDelegateForColumn(RelinkTableModel::NewColumn, new PlaceDelegate(m_rows));
    // CurrentChanged opens the combo box as soon as a new folder cell becomes current, with no
    // further click.
    m_rows->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked
                            | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_rows->setRootIsDecorated(false);
    m_rows->setUniformRowHeights(true);
    m_rows->header()->setStretchLastSection(true);
    m_rows->resizeColumnToContents(RelinkTableModel::EntryColumn);
    m_rows->resizeColumnToContents(RelinkTableModel::OldColumn);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    //: The button that relinks the ticked entries.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Relink"));
    // With no file found there is nothing to relink, so the button stays disabled.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(found > 0);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    // Stretch factor 1 gives the rows the height the dialog gains when it is resized.
    layout->addWidget(m_rows, 1);
    layout->addWidget(buttons);
    resize(720, 360);
}

std::vector<std::pair<std::size_t, kvl::Text>> RelinkDialog::Relinks() const
{
    // Gives the ticks and choices as they stand at the time of the call.
    return m_model->Relinks();
}

const kvl::RelinkProposal& RelinkDialog::Choices() const
{
    return m_model->Proposal();
}
