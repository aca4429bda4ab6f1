#pragma once

#include "common/lists/ResultLines.h"

#include <QAbstractListModel>

// The lines of a result page as a list model: the lines are held once, in their
// order, and handed to the view only as it draws them (no item per line).
class ResultLinesModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // The model shows exactly these lines, in their order.
    void setLines(LineList lines);
    const LineList &lines() const { return shown; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    LineList shown;
};
