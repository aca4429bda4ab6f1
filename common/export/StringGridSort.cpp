#include "common/export/StringGridSort.h"

#include "common/records/TextRoutines.h"

#include <QTableWidget>

#include <algorithm>
#include <numeric>
#include <vector>

QList<int> StringSortOrder(const QStringList &keys)
{
    QStringList folded;
    folded.reserve(keys.size());
    for (const QString &key : keys)
        folded.append(UpperAZ(key));
    QList<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&folded](int a, int b) { return folded.at(a) < folded.at(b); });
    return order;
}

void StringGridSort(QTableWidget *grid, int keyColumn)
{
    const int rows = grid->rowCount();
    const int columns = grid->columnCount();
    if (rows < 2 || keyColumn < 0 || keyColumn >= columns)
        return;
    QStringList keys;
    keys.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        const QTableWidgetItem *item = grid->item(row, keyColumn);
        keys.append(item ? item->text() : QString());
    }
    const QList<int> order = StringSortOrder(keys);

    // Take every cell out, then put each row's cells back at its new place.
    const bool updates = grid->updatesEnabled();
    grid->setUpdatesEnabled(false);
    std::vector<std::vector<QTableWidgetItem *>> cells(static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            cells[size_t(row)].push_back(grid->takeItem(row, column));
    }
    for (int row = 0; row < rows; ++row) {
        const auto &from = cells[size_t(order.at(row))];
        for (int column = 0; column < columns; ++column)
            grid->setItem(row, column, from[size_t(column)]);
    }
    grid->setUpdatesEnabled(updates);
}
