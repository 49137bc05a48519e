#pragma once
// Edits a tree label in place without ever writing it: the tree's view decides what
// an accepted text does and writes the label itself. It is told when an edit begins.
#include <QStyledItemDelegate>

#include <functional>

class LabelEditDelegate : public QStyledItemDelegate {
public:
    using BeginHandler = std::function<void(const QModelIndex&)>;

    LabelEditDelegate(BeginHandler onBegin, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

private:
    BeginHandler m_onBegin;
};
