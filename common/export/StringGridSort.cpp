#include "common/export/StringGridSort.h"

#include "common/export/GridContent.h"
#include "common/records/TextRoutines.h"
#include "common/records/Windows1252.h"

#include <algorithm>
#include <array>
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

namespace {

// Each byte of the archives' code page as its character with a to z folded: the cells
// are compared as StringSortOrder compares their texts, without decoding every key.
const std::array<char16_t, 256> &FoldedCharOfByte()
{
    static const std::array<char16_t, 256> table = [] {
        QByteArray every(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            every[b] = char(b);
        const QString decoded = DecodeWindows1252(every);
        std::array<char16_t, 256> chars{};
        for (int b = 0; b < 256; ++b) {
            const char16_t c = decoded.at(b).unicode();
            chars[size_t(b)] = c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
        }
        return chars;
    }();
    return table;
}

} // namespace

void StringGridSort(GridRows &rows, int keyColumn)
{
    if (rows.size() < 2 || keyColumn < 0 || keyColumn >= rows.columns())
        return;
    const std::array<char16_t, 256> &folded = FoldedCharOfByte();
    const auto charLess = [&folded](char a, char b) {
        return folded[static_cast<unsigned char>(a)] < folded[static_cast<unsigned char>(b)];
    };
    // The keys copied side by side first: the sort then compares within a small block
    // instead of reaching into every row's cells.
    std::vector<char> keys;
    std::vector<size_t> starts;
    starts.reserve(size_t(rows.size()) + 1);
    for (qsizetype row = 0; row < rows.size(); ++row) {
        starts.push_back(keys.size());
        const QByteArrayView key = rows.cell(row, keyColumn);
        keys.insert(keys.end(), key.begin(), key.end());
    }
    starts.push_back(keys.size());
    const char *text = keys.data();
    QList<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return std::lexicographical_compare(text + starts[size_t(a)], text + starts[size_t(a) + 1],
                                            text + starts[size_t(b)], text + starts[size_t(b) + 1], charLess);
    });
    rows.reorder(order);
}
