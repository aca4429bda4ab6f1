/*
 * Shows a LineList to list views as display text, one row per line; setLines replaces the whole
 * list inside a model reset.
 */
#include "common/lists/ResultLinesModel.h"

void ResultLinesModel::setLines(LineList lines)
{
    beginResetModel();
    shown = std::move(lines);
    endResetModel();
}

int ResultLinesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(shown.size());
}

QVariant ResultLinesModel::data(const QModelIndex &index, int role) const
{
    // Rows past the end, and every role but display, give an empty value.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= shown.size())
        return {};
    return shown.at(index.row());
}
