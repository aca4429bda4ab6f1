#pragma once

#include "common/export/GridContent.h"
#include "common/export/StringGridExport.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSet>

// The grid's table: "N." and the member's columns over rows held compactly. What the
// user types into a cell is kept beside the rows and shown, and exported, in the
// cell's place; the rows themselves are never copied.
class GridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    GridModel(QList<EsportaColumn> columns, QObject *parent);

    // Shows this content instead of what was shown; typed cells are forgotten.
    void setContent(GridContent content);
    bool complete() const { return content.complete; }

    // The text of a grid cell (column 0 is "N."), as shown.
    QString text(int row, int column) const;
    // Hands the exported cells of a row (columns 1 on) to the writer.
    void exportRow(qsizetype row, ExportRow &cells) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    qint64 key(int row, int column) const { return qint64(row) * columnCount() + column; }

    QList<EsportaColumn> columns;
    GridContent content;
    QHash<qint64, QString> typed;
    QSet<int> typedRows;
};
