#pragma once

#include <QList>
#include <QStringList>

class QTableWidget;

// The order of a grid sorted by one column: the positions of the keys, ascending by
// their texts with a to z folded to A to Z (nothing else folded); equal keys keep
// their order.
QList<int> StringSortOrder(const QStringList &keys);

// Reorders the grid's rows by the texts of one column in that order; every row keeps
// its cells.
void StringGridSort(QTableWidget *grid, int keyColumn);
