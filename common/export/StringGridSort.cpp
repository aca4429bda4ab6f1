#include "common/export/StringGridSort.h"

#include "common/export/GridContent.h"
#include "common/records/TextRoutines.h"

#include <algorithm>
#include <numeric>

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

void StringGridSort(GridRows &rows, int keyColumn)
{
    if (rows.size() < 2 || keyColumn < 0 || keyColumn >= rows.columns())
        return;
    QStringList keys;
    keys.reserve(rows.size());
    for (qsizetype row = 0; row < rows.size(); ++row)
        keys.append(rows.text(row, keyColumn));
    rows.reorder(StringSortOrder(keys));
}
