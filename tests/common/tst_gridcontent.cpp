#include "common/export/GridContent.h"
#include "common/export/StringGridSort.h"
#include "common/export/TfrmEsporta.h"
#include "common/records/TextRoutines.h"
#include "common/widgets/ClickableLabel.h"
#include "tests/support/CutShortArchive.h"
#include "tests/support/TestSupport.h"

#include <QFileInfo>
#include <QTableWidget>
#include <QTest>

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
    for (int r = 0; r < window.grdRecords->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < window.grdRecords->columnCount(); ++c)
            cells.append(window.grdRecords->item(r, c)->text());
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
        QTableWidget grid(4, 3);
        const char *rows[4][3] = {{"b", "2", "x"}, {"A", "1", "y"}, {"a", "3", "z"}, {"é", "4", nullptr}};
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 3; ++c) {
                if (rows[r][c])
                    grid.setItem(r, c, new QTableWidgetItem(QString::fromUtf8(rows[r][c])));
            }
        }
        StringGridSort(&grid, 0);
        const auto line = [&grid](int r) {
            QString text;
            for (int c = 0; c < 3; ++c)
                text += (grid.item(r, c) ? grid.item(r, c)->text() : QStringLiteral("-")) + QLatin1Char('|');
            return text;
        };
        // "A" and "a" fold to the same key and keep their order; accented letters are not folded.
        QCOMPARE(line(0), QStringLiteral("A|1|y|"));
        QCOMPARE(line(1), QStringLiteral("a|3|z|"));
        QCOMPARE(line(2), QStringLiteral("b|2|x|"));
        QCOMPARE(line(3), QStringLiteral("é|4|-|"));
    }

    void stringGridSortOnOneRowOrBadColumnChangesNothing()
    {
        QTableWidget grid(1, 2);
        grid.setItem(0, 0, new QTableWidgetItem("z"));
        grid.setItem(0, 1, new QTableWidgetItem("1"));
        StringGridSort(&grid, 0);
        StringGridSort(&grid, 5);
        QCOMPARE(grid.item(0, 0)->text(), QStringLiteral("z"));
        QCOMPARE(grid.item(0, 1)->text(), QStringLiteral("1"));
    }

    // The unreadable record is skipped and the fill stays complete; the rows are numbered
    // as they were added, then sorted by the sort column (equal keys keep their order).
    void filteredContentSkipsUnreadableAndSortsAfterTheFill_data()
    {
        QTest::addColumn<int>("sortColumn");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("archive order")
            << -1 << QStringList({"1|Verdi|03/03/2024", "2|Neri|01/03/2024", "3|abate|05/03/2024", "4|Abate|02/03/2024"});
        QTest::newRow("sorted by name")
            << 0 << QStringList({"3|abate|05/03/2024", "4|Abate|02/03/2024", "2|Neri|01/03/2024", "1|Verdi|03/03/2024"});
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
        QCOMPARE(window.grdRecords->rowCount(), 0);
        auto *trova = child<QWidget>(&window, "cmdTrova");
        QVERIFY(trova->x() > window.cmdEsci->x());
        QTest::mouseClick(trova, Qt::LeftButton);
        QCOMPARE(window.grdRecords->rowCount(), 4);
        QTest::mouseClick(trova, Qt::LeftButton);
        QCOMPARE(GridLines(window).first(), QStringLiteral("3|abate|05/03/2024"));
        QCOMPARE(window.grdRecords->rowCount(), 4);
    }
};

QTEST_MAIN(TestGridContent)
#include "tst_gridcontent.moc"
