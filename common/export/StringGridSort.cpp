#include "common/export/StringGridSort.h"

#include "common/export/GridContent.h"
#include "common/records/TextRoutines.h"
#include "common/records/Windows1252.h"

#include <algorithm>
#include <array>
#include <cstring>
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

void StringGridSort(GridRows &rows, int keyColumn)
{
    if (rows.size() < 2 || keyColumn < 0 || keyColumn >= rows.columns())
        return;
    // The keys copied side by side first, each byte as its rank: the sort then compares
    // bytes within a small block instead of reaching into every row's cells. The rows lie
    // far apart: each key is asked for a few rows ahead of its turn.
    constexpr qsizetype Ahead = 8;
    const std::array<unsigned char, 256> &rank = SortRankOfByte();
    std::vector<unsigned char> keys;
    std::vector<size_t> starts;
    starts.reserve(size_t(rows.size()) + 1);
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (row + Ahead < rows.size())
            __builtin_prefetch(rows.cell(row + Ahead, keyColumn).data());
        starts.push_back(keys.size());
        for (const char c : rows.cell(row, keyColumn))
            keys.push_back(rank[static_cast<unsigned char>(c)]);
    }
    starts.push_back(keys.size());
    const unsigned char *text = keys.data();
    QList<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const size_t lengthA = starts[size_t(a) + 1] - starts[size_t(a)];
        const size_t lengthB = starts[size_t(b) + 1] - starts[size_t(b)];
        const size_t shared = std::min(lengthA, lengthB);
        const int compared = shared == 0 ? 0 : std::memcmp(text + starts[size_t(a)], text + starts[size_t(b)], shared);
        return compared != 0 ? compared < 0 : lengthA < lengthB;
    });
    rows.reorder(order);
}
