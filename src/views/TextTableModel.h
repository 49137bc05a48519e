#pragma once
// A table of texts under column titles: what the entry list and the Find pane's
// results show alike. A cell's text is also its tooltip, for cells cut short.
#include <QAbstractTableModel>
#include <QStringList>

#include <string_view>

class TextTableModel : public QAbstractTableModel {
public:
    // One column for each title.
    explicit TextTableModel(QStringList titles, QObject* parent = nullptr);

    // The cell's text; empty for a cell that does not exist.
    virtual QString text(int row, int column) const = 0;

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

protected:
    // A text of the library as a cell shows it.
    static QString CellText(std::u16string_view text);

private:
    QStringList m_titles;
};
