#include "common/export/GridContent.h"
#include "common/export/StringGridSort.h"
#include "common/export/TfrmEsporta.h"
#include "common/records/TextRoutines.h"
#include "common/widgets/ClickableLabel.h"
#include "tests/support/CutShortArchive.h"
#include "tests/support/TestSupport.h"

#include <QFileInfo>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <numeric>

namespace {

// March's records listed, April's left out, a date that is not a date unreadable.
RecordMatch InMarch(const RecordView &record)
{
    const std::optional<QDate> date = ReadDateText(record.text(cutshort::Data));
    if (!date)
        return RecordMatch::Unreadable;
    return MatchIf(date->month() == 3);
}

EsportaMember DatesMember(const QString &path, const RecordCondition &condition, int sortColumn)
{
    EsportaMember member;
    member.objectName = QStringLiteral("frmProva");
    member.fileName = QStringLiteral("Prova.xls");
    member.sheetName = QStringLiteral("Prova");
    member.columns = {
        {"colNome", "Nome", 100, true, "Nome", 100, cutshort::Nome},
        {"colData", "Data", 100, true, "Data", 100, cutshort::Data},
    };
    member.fill = [=](const GridRowBuilder &rowOf) {
        return FilteredGridContent(ArchiveFile(path, cutshort::Layout()), condition, rowOf, sortColumn);
    };
    return member;
}

// Each row as "N.|Nome|Data".
QStringList GridLines(const TfrmEsporta &window)
{
    QStringList lines;
    for (int r = 0; r < window.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < window.grdRecords->model()->columnCount(); ++c)
            cells.append(window.cellText(r, c));
        lines.append(cells.join(QLatin1Char('|')));
    }
    return lines;
}

const QStringList Records = {"Verdi|03/03/2024", "Bianchi|x", "Neri|01/03/2024", "Rossi|01/04/2024",
                             "abate|05/03/2024", "Abate|02/03/2024"};

} // namespace

class TestGridContent : public QObject
{
    Q_OBJECT
private slots:
    void stringGridSortKeepsRowsTogether()
    {
        GridRows grid(3);
        const char *rows[4][3] = {{"b", "2", "x"}, {"A", "1", "y"}, {"a", "3", "z"}, {"é", "4", ""}};
        for (int r = 0; r < 4; ++r) {
            grid.addRow(r + 1);
            for (int c = 0; c < 3; ++c)
                grid.addCell(QStringView(QString::fromUtf8(rows[r][c])));
        }
        StringGridSort(grid, 0);
        const auto line = [&grid](int r) {
            QString text = QString::number(grid.number(r)) + QLatin1Char('|');
            for (int c = 0; c < 3; ++c)
                text += grid.text(r, c) + QLatin1Char('|');
            return text;
        };
        // "A" and "a" fold to the same key and keep their order; accented letters are not
        // folded; every row keeps its cells and its number.
        QCOMPARE(line(0), QStringLiteral("2|A|1|y|"));
        QCOMPARE(line(1), QStringLiteral("3|a|3|z|"));
        QCOMPARE(line(2), QStringLiteral("1|b|2|x|"));
        QCOMPARE(line(3), QStringLiteral("4|é|4||"));
    }

    // A long grid's sort is stable: keys equal once folded keep their order.
    void stringSortOfALongGridIsStable()
    {
        QStringList keys;
        for (int i = 0; i < 30000; ++i)
            keys.append(QStringList{"b", "A", "a", "é", "B", ""}.at(i * 7 % 6) + QString::number(i % 5));
        QList<int> expected(keys.size());
        std::iota(expected.begin(), expected.end(), 0);
        std::stable_sort(expected.begin(), expected.end(),
                         [&keys](int a, int b) { return UpperAZ(keys.at(a)) < UpperAZ(keys.at(b)); });
        QCOMPARE(StringSortOrder(keys), expected);
    }

    // The grid sorts its cells in the code page: the order of their texts, where a byte's
    // order is not its character's ("€" is 0x80, "Ÿ" 0x9F, "é" 0xE9).
    void stringGridSortIsTheOrderOfTheTexts()
    {
        QStringList keys;
        for (int i = 0; i < 2000; ++i)
            keys.append(QStringList{"b", "€", "A", "Ÿ", "a", "é", "B", "", "z"}.at(i * 7 % 9) + QString::number(i % 3));
        GridRows grid(1);
        for (int i = 0; i < keys.size(); ++i) {
            grid.addRow(i);
            grid.addCell(QStringView(keys.at(i)));
        }
        StringGridSort(grid, 0);
        QList<int> numbers;
        for (qsizetype row = 0; row < grid.size(); ++row)
            numbers.append(grid.number(row));
        QCOMPARE(numbers, StringSortOrder(keys));
    }

    void stringGridSortOnOneRowOrBadColumnChangesNothing()
    {
        GridRows grid(2);
        grid.addRow(1);
        grid.addCell(QByteArrayView("z"));
        grid.addCell(QByteArrayView("1"));
        StringGridSort(grid, 0);
        grid.addRow(2);
        grid.addCell(QByteArrayView("a"));
        grid.addCell(QByteArrayView("2"));
        StringGridSort(grid, 5);
        StringGridSort(grid, -1);
        QCOMPARE(grid.text(0, 0), QStringLiteral("z"));
        QCOMPARE(grid.text(0, 1), QStringLiteral("1"));
        QCOMPARE(grid.text(1, 0), QStringLiteral("a"));
    }

    // The unreadable record is skipped and the fill stays complete; the rows are numbered
    // as they were added, then sorted by the sort column (equal keys keep their order).
    void filteredContentSkipsUnreadableAndSortsAfterTheFill_data()
    {
        QTest::addColumn<int>("sortColumn");
        QTest::addColumn<QStringList>("rows");
        const QStringList inOrder = {"1|Verdi|03/03/2024", "2|Neri|01/03/2024", "3|abate|05/03/2024", "4|Abate|02/03/2024"};
        const QStringList byName = {"3|abate|05/03/2024", "4|Abate|02/03/2024", "2|Neri|01/03/2024", "1|Verdi|03/03/2024"};
        QTest::newRow("archive order") << -1 << inOrder;
        QTest::newRow("sorted by name") << 0 << byName;
    }
    void filteredContentSkipsUnreadableAndSortsAfterTheFill()
    {
        QFETCH(int, sortColumn);
        QFETCH(QStringList, rows);
        TestEnvironment env;
        cutshort::Write(env.path("Date.pro"), Records);
        TfrmEsporta window(nullptr, DatesMember(env.path("Date.pro"), InMarch, sortColumn));
        window.show();
        QCOMPARE(GridLines(window), rows);
        window.cmdEsportaClick();
        const QByteArray file = env.readFile("Prova.xls");
        QCOMPARE(file.count("<tr>"), 5);
        QVERIFY(file.indexOf(rows.first().section('|', 1, 1).toLatin1()) < file.indexOf(rows.last().section('|', 1, 1).toLatin1()));
        QVERIFY(!file.contains("Bianchi"));
    }

    // A file that fails part way: the rows read stay, in archive order though a sort was
    // asked for, and the export refuses the grid instead of writing it as the whole.
    void fillCutShortStaysUnsortedAndIsNotExported()
    {
        TestEnvironment env;
        const QString path = env.path("Date.pro");
        cutshort::Write(path, Records);
        cutshort::Cut cut(path, 5);
        const RecordCondition cutThenJudge = [&cut](const RecordView &record) {
            cut();
            return InMarch(record);
        };
        TfrmEsporta window(nullptr, DatesMember(path, cutThenJudge, 0));
        window.show();
        QCOMPARE(GridLines(window), QStringList({"1|Verdi|03/03/2024", "2|Neri|01/03/2024", "3|abate|05/03/2024"}));
        window.cmdEsportaClick();
        QCOMPARE(env.messages.shown.size(), 1);
        QVERIFY(env.messages.lastText().startsWith(
            QStringLiteral("Attenzione: il sistema non ha permesso di leggere tutte le schede in archivio")));
        QVERIFY(!QFileInfo::exists(env.path("Prova.xls")));
    }

    // A member that fills by its own command: its size, its command after the family's,
    // an empty grid when shown, and each run of its command replacing the rows.
    void memberCommandReplacesTheRows()
    {
        TestEnvironment env;
        cutshort::Write(env.path("Date.pro"), Records);
        EsportaMember member = DatesMember(env.path("Date.pro"), InMarch, 0);
        member.size = QSize(953, 620);
        member.fillOnShow = false;
        member.extraControls = [](TfrmEsporta &window) {
            window.addCommand(QStringLiteral("cmdTrova"), QStringLiteral(":/pictures/cmd_trova.svg"),
                              QStringLiteral("Trova."), [&window] { window.refill(); });
        };
        TfrmEsporta window(nullptr, member);
        window.show();
        QCOMPARE(window.size(), QSize(953, 620));
        QCOMPARE(window.rowCount(), 0);
        auto *trova = child<QWidget>(&window, "cmdTrova");
        QVERIFY(trova->x() > window.cmdEsci->x());
        QTest::mouseClick(trova, Qt::LeftButton);
        QCOMPARE(window.rowCount(), 4);
        QTest::mouseClick(trova, Qt::LeftButton);
        QCOMPARE(GridLines(window).first(), QStringLiteral("3|abate|05/03/2024"));
        QCOMPARE(window.rowCount(), 4);
    }
};

QTEST_MAIN(TestGridContent)
#include "tst_gridcontent.moc"
