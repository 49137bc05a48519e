#pragma once
// The fields both sides of a merge changed differently, side by side: for each,
// the user keeps this window's value or the file's, row by row or all at once.
#include "model/Merge.h"

#include <QDialog>

#include <vector>

class QButtonGroup;

class MergeConflictsDialog : public QDialog {
    Q_OBJECT
public:
    // Each conflict's side follows the choices made here as they are made.
    MergeConflictsDialog(std::vector<kvl::MergeConflict>& conflicts, const QString& file, QWidget* parent = nullptr);

private:
    void KeepAll(kvl::MergeSide side);

    std::vector<kvl::MergeConflict>& m_conflicts;
    std::vector<QButtonGroup*> m_rows;
};
