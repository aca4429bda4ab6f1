/*
 * Tests how client records become fixed-width result lines, and how those lines are filtered,
 * sorted and searched. Client fills a record in the SchedaCliente Layout. Each test turns records
 * into text through BuildResultLine or CollectResultLines, using a ResultColumns list of
 * separator, fields and optional width. The order tests hold ResultLineLess and LineList::sort to
 * one stable order. The collection tests check that the field filters run before the record
 * condition, and that a failed read keeps the lines already gathered. FindResultLine is checked
 * for where a search starts, how it wraps and what it matches.
 */
#include "clients/SchedaCliente.h"
#include "common/records/ArchiveFile.h"
#include "common/lists/ResultLines.h"
#include "tests/support/CutShortArchive.h"
#include "tests/support/TestSupport.h"

#include <QFile>

#include <algorithm>

#include <QTest>

using namespace SchedaCliente;

namespace {

// Builds a record in the client layout with only surname, name and note set; the rest stays as
// Record's constructor leaves it.
Record Client(const QString &cognome, const QString &nome, const QString &note = QString())
{
    Record record(Layout());
    record.setText(Cognome, cognome);
    record.setText(Nome, nome);
    record.setText(Note, note);
    return record;
}

// Surname cut at 6, name at 4, then the note whole.
const ResultColumns Narrow = {
    {QString(), {Cognome}, 6},
    {QStringLiteral(" / "), {Nome}, 4},
    {QStringLiteral(" N: "), {Note}},
};

} // namespace

class TestResultLines : public QObject
{
    Q_OBJECT
private slots:
    // Traced with Narrow: "Neri" is padded to six, then " / ", then "Ada" padded to four, then "
    // N: " and the note as it is, giving "Neri   / Ada  N: vip". Longer values are cut, so
    // "Lombardi" becomes "Lombar" and "Beatrice" becomes "Beat". Empty values still take their
    // widths, so every separator stays in place.
    void lineColumns_data()
    {
        QTest::addColumn<QString>("cognome");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("line");
        QTest::newRow("padded") << "Neri" << "Ada" << "vip" << "Neri   / Ada  N: vip";
        QTest::newRow("cut at the width") << "Lombardi" << "Beatrice" << "x" << "Lombar / Beat N: x";
        QTest::newRow("empty values are blank columns") << "" << "" << "" << "       /      N: ";
        // A value exactly as wide as its column gets no padding, and the unbounded note keeps its
        // inner double blank.
        QTest::newRow("exactly the width") << "Rossii" << "Gino" << "a  b" << "Rossii / Gino N: a  b";
    }
    void lineColumns()
    {
        QFETCH(QString, cognome);
        QFETCH(QString, nome);
        QFETCH(QString, note);
        QFETCH(QString, line);
        const Record record = Client(cognome, nome, note);
        QCOMPARE(BuildResultLine(Narrow, RecordView(Layout(), record.bytes())), line);
    }

    // Cognome and Nome share one column of width 10. The rows show them joined by a blank and
    // trimmed as one value before padding, so a missing half leaves no stray blank: "" and "Ada"
    // give "Ada" padded to ten, then "|" and the empty note.
    void joinedFieldsAreTrimmedAsOneValue_data()
    {
        QTest::addColumn<QString>("cognome");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("line");
        QTest::newRow("no first name") << "Rossi" << "" << "Rossi     |";
        QTest::newRow("no surname") << "" << "Ada" << "Ada       |";
        QTest::newRow("both") << "Neri" << "Ada" << "Neri Ada  |";
    }
    void joinedFieldsAreTrimmedAsOneValue()
    {
        QFETCH(QString, cognome);
        QFETCH(QString, nome);
        QFETCH(QString, line);
        const ResultColumns name = {{QString(), {Cognome, Nome}, 10}, {QStringLiteral("|"), {Note}}};
        const Record record = Client(cognome, nome);
        QCOMPARE(BuildResultLine(name, RecordView(Layout(), record.bytes())), line);
    }

    // Each row says whether first sorts before second and whether second sorts before first; both
    // false means the two are equal in the order. The rows cover these rules: A to Z folded by
    // case, letters before underscore, underscore before accented letters, accented capitals not
    // folded with small ones, and a shorter beginning before a longer line.
    void order_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("firstBefore");
        QTest::addColumn<bool>("secondBefore");
        QTest::newRow("case of A to Z is equal") << "rossi" << "ROSSI" << false << false;
        QTest::newRow("letter before underscore") << "zeta" << "_abc" << true << false;
        QTest::newRow("small letter before underscore") << "Abc" << "_abc" << true << false;
        QTest::newRow("accented after every letter") << "Zz" << "Àbc" << true << false;
        QTest::newRow("accented not folded") << "àbc" << "Àbc" << false << true;
        QTest::newRow("underscore before accented") << "_abc" << "Àbc" << true << false;
        QTest::newRow("beginning before longer") << "Ross" << "rossi" << true << false;
        QTest::newRow("first difference decides") << "Bianchi Z" << "bianco A" << true << false;
        // Long lines are compared in stretches: the same order past the first ones.
        QTest::newRow("difference past sixteen") << "Abcdefghijklmnopq r" << "ABCDEFGHIJKLMNOPQ s" << true << false;
        QTest::newRow("beginning past sixteen") << "Abcdefghijklmnopqrst" << "abcdefghijklmnopqrstu" << true << false;
        QTest::newRow("case only past sixteen") << "Abcdefghijklmnopqrst" << "ABCDEFGHIJKLMNOPQRST" << false << false;
        // The lines differ only at the eighteenth character, U+00C0 against U+20AC, and the lower
        // code comes first.
        QTest::newRow("by code, not by byte") << "Abcdefghijklmnopq\u00C0" << "Abcdefghijklmnopq\u20AC" << true << false;
    }
    void order()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, firstBefore);
        QFETCH(bool, secondBefore);
        // Both directions are checked, so an equal pair (both false) is told apart from a strict
        // order.
        QCOMPARE(ResultLineLess(first, second), firstBefore);
        QCOMPARE(ResultLineLess(second, first), secondBefore);
        // A list sorts by the same order; lines equal in it keep their order. "™" comes
        // last by its code, though its byte in the archives' code page is below "À"'s.
        const QString last(QChar(0x2122));
        // The "™" line is first in the input, so its place at the end comes from the sort. For an
        // equal pair, stability keeps second before first, as they stand in the input, which is
        // why expected starts with second whenever firstBefore is false.
        LineList list = LineList::fromStrings({last, second, first});
        list.sort();
        const QStringList expected = firstBefore ? QStringList{first, second, last} : QStringList{second, first, last};
        QCOMPARE(list.toStringList(), expected);
    }

    // Four clients are stored in this order. Each row gives the surname and note filter texts and
    // the surnames expected. As the "i" and "da " rows show, a filter matches anywhere in its
    // field. It folds A to Z by case but not accented capitals. It is used untrimmed, unless it
    // holds only blanks, in which case it is not applied.
    void filters_data()
    {
        QTest::addColumn<QString>("surnameFilter");
        QTest::addColumn<QString>("noteFilter");
        QTest::addColumn<QStringList>("listed");
        const QStringList all = {"Rossi", "rossini", "Àlberti", "àlberti"};
        QTest::newRow("no filter lists all") << "" << "" << all;
        QTest::newRow("blanks only are not in use") << "   " << " " << all;
        QTest::newRow("capitals find small letters") << "ROSS" << "" << QStringList{"Rossi", "rossini"};
        QTest::newRow("typed text is not trimmed") << "rossi " << "" << QStringList{};
        QTest::newRow("inner blank matches") << "" << "da " << QStringList{"rossini"};
        QTest::newRow("accented capital not folded") << "À" << "" << QStringList{"Àlberti"};
        QTest::newRow("every filter must match") << "i" << "tel" << QStringList{"Àlberti"};
    }
    void filters()
    {
        QFETCH(QString, surnameFilter);
        QFETCH(QString, noteFilter);
        QFETCH(QStringList, listed);
        TestEnvironment env;
        const ArchiveFile archive(env.path("Clienti.pro"), Layout());
        QVERIFY(archive.append(Client("Rossi", "Ada", "nessuna")));
        QVERIFY(archive.append(Client("rossini", "Bea", "da chiamare")));
        QVERIFY(archive.append(Client("Àlberti", "Ciro", "telefono")));
        QVERIFY(archive.append(Client("àlberti", "Dino", "")));
        const ResultColumns surname = {{QString(), {Cognome}}};
        LineList lines;
        // The condition is empty, so only the two filters decide, and the lines come out in file
        // order.
        QVERIFY(CollectResultLines(archive, surname, {{Cognome, surnameFilter}, {Note, noteFilter}}, {}, lines));
        QCOMPARE(lines.toStringList(), listed);
    }

    void conditionSkipsUnreadableAndFailureKeepsWhatWasRead()
    {
        TestEnvironment env;
        const ArchiveFile archive(env.path("Clienti.pro"), Layout());
        for (const char *name : {"Ada", "Bea", "Ciro", "Dino"})
            QVERIFY(archive.append(Client("Neri", name)));
        QVERIFY(archive.append(Client("Rossi", "Ezio")));
        LineList lines;
        QStringList judged;
        // Bea is left out, Ciro cannot be judged and is skipped; the filters decide
        // first, so Rossi is never judged.
        const RecordCondition condition = [&judged](const RecordView &r) {
            judged.append(r.text(Nome));
            // Unreadable leaves Ciro out without failing the collection, as the true result below
            // shows.
            return r.text(Nome) == "Ciro" ? RecordMatch::Unreadable : MatchIf(r.text(Nome) != "Bea");
        };
        // The filter "neri" matches "Neri" with case folded, so the four Neri records reach the
        // condition and Rossi is never judged.
        QVERIFY(CollectResultLines(archive, {{QString(), {Nome}}}, {{Cognome, QStringLiteral("neri")}}, condition,
                                   lines));
        QCOMPARE(lines.toStringList(), QStringList({"Ada", "Dino"}));
        QCOMPARE(judged, QStringList({"Ada", "Bea", "Ciro", "Dino"}));

        // The path lies inside a folder that does not exist: the collection returns false and adds
        // no line.
        const ArchiveFile missing(env.path("nessuna/Clienti.pro"), Layout());
        LineList none;
        QVERIFY(!CollectResultLines(missing, {{QString(), {Nome}}}, {}, {}, none));
        QVERIFY(none.isEmpty());
    }

    // The packed sort is the order of ResultLineLess, stable: many lines share long
    // beginnings, and lines equal but for the case of A to Z keep their order.
    void sortIsTheOneOrder()
    {
        QStringList lines;
        quint32 seed = 12345;
        // A fixed linear congruential step keeps the upper 16 bits of a 32-bit seed, so the same
        // 50000 lines come out on every run and a failure can be repeated.
        const auto next = [&seed] {
            seed = seed * 1103515245u + 12345u;
            return seed >> 16;
        };
        // The characters mix case pairs, a blank, underscore, accented letters and "™", so ties by
        // case and every class of the order appear. The beginnings "Rossi Mario 0 " to "Rossi
        // Mario 6 " make many lines share long prefixes.
        const QString letters = QStringLiteral("aAbB _Àà™z");
        for (int i = 0; i < 50000; ++i) {
            QString line = QStringLiteral("Rossi Mario %1 ").arg(next() % 7);
            for (int c = int(next() % 24); c > 0; --c)
                line += letters.at(int(next() % letters.size()));
            lines.append(line);
        }
        QStringList expected = lines;
        // std::stable_sort with ResultLineLess gives the reference order, ties kept in input
        // order, and the packed LineList::sort is compared against it.
        std::stable_sort(expected.begin(), expected.end(), ResultLineLess);
        LineList list = LineList::fromStrings(lines);
        list.sort();
        QCOMPARE(list.toStringList(), expected);
    }

    // The lines gathered are the lines in file order; when the file cannot be read whole,
    // the lines of the whole records read before the failure are kept, and the search
    // fails.
    void linesGatheredKeepWhatWasReadBeforeAFailure()
    {
        TestEnvironment env;
        const QString path = env.path("Grande.pro");
        // Six records, read back through their name field as 1 to 6.
        cutshort::Write(path, {"1|x", "2|x", "3|x", "4|x", "5|x", "6|x"});
        const ResultColumns name = {{QString(), {cutshort::Nome}}};
        {
            LineList lines;
            QVERIFY(CollectResultLines(ArchiveFile(path, cutshort::Layout()), name, {}, {}, lines));
            QCOMPARE(lines.toStringList(), QStringList({"1", "2", "3", "4", "5", "6"}));
        }
        // The first record cuts the file to three records: the next reads come short.
        const RecordCondition cutFirst = [&](const RecordView &record) {
            if (record.text(cutshort::Nome) == QLatin1String("1"))
                QFile(path).resize(3 * cutshort::Layout().size());
            return RecordMatch::Accepted;
        };
        LineList lines;
        QVERIFY(!CollectResultLines(ArchiveFile(path, cutshort::Layout()), name, {}, cutFirst, lines));
        QCOMPARE(lines.toStringList(), QStringList({"1", "2", "3"}));
    }

    void sameLineLastRecordIsHandedLast()
    {
        TestEnvironment env;
        const ArchiveFile archive(env.path("Clienti.pro"), Layout());
        QVERIFY(archive.append(Client("Neri", "Ada", "prima")));
        QVERIFY(archive.append(Client("Bruni", "Ada", "altra")));
        QVERIFY(archive.append(Client("Neri", "Ada", "seconda")));
        QList<int> positions;
        QStringList notes;
        // The key has blanks around it and still matches the line built from Cognome and Nome.
        // Bruni is passed over, and the two Neri Ada records are handed over in file order, with
        // their positions 1 and 3.
        QVERIFY(ForEachRecordWithLine(archive, {{QString(), {Cognome, Nome}}}, QStringLiteral("  Neri Ada "),
                                      [&](const Record &record, int position) {
                                          positions.append(position);
                                          notes.append(record.text(Note));
                                      }));
        QCOMPARE(positions, QList<int>({1, 3}));
        QCOMPARE(notes, QStringList({"prima", "seconda"}));
    }

    void find_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("same");
        QTest::addColumn<int>("found"); // -1: nothing
        // lines: "alfa x", "beta", "gamma x", "delta"
        QTest::newRow("new key starts at the first line") << 2 << "x" << false << 0;
        QTest::newRow("same key moves on") << 0 << "x" << true << 2;
        QTest::newRow("same key wraps") << 2 << "x" << true << 0;
        QTest::newRow("selected line tested last") << 1 << "beta" << true << 1;
        QTest::newRow("capitals fold") << 0 << "GAMMA" << false << 2;
        QTest::newRow("empty key finds nothing") << 0 << "" << false << -1;
        QTest::newRow("blank is part of the key") << 0 << "x " << false << -1;
        QTest::newRow("not found") << 3 << "omega" << true << -1;
        // "TA" matches the end of "beta", its capitals folded.
        QTest::newRow("key at a line's end") << 0 << "TA" << false << 1;
        // In "alfa x" the "l" starts a match that fails at "f". The scan must go on from there to
        // find "lta" in "delta".
        QTest::newRow("search restarts after a partial match") << 0 << "lta" << false << 3;
        QTest::newRow("key longer than any line") << 0 << "alfa x y" << false << -1;
    }
    void find()
    {
        QFETCH(int, selected);
        QFETCH(QString, key);
        QFETCH(bool, same);
        QFETCH(int, found);
        const LineList lines = LineList::fromStrings({"alfa x", "beta", "gamma x", "delta"});
        QCOMPARE(FindResultLine(lines, selected, key, same).value_or(-1), found);
    }

    // A long list: the line found is the first in the order of the search.
    void findInALongListTakesTheFirstInSearchOrder_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("same");
        QTest::addColumn<int>("found");
        QTest::newRow("new key: the first line") << 25000 << false << 5;
        QTest::newRow("same key: the next one, far on") << 5 << true << 25000;
        QTest::newRow("same key: wraps past the end") << 25000 << true << 5;
        QTest::newRow("same key: the one after, near") << 2 << true << 5;
    }
    void findInALongListTakesTheFirstInSearchOrder()
    {
        QFETCH(int, selected);
        QFETCH(bool, same);
        QFETCH(int, found);
        QStringList texts(30000, QStringLiteral("Rossi Mario"));
        texts[5] = QStringLiteral("Rossi Mario chiave");
        texts[25000] = QStringLiteral("Bianchi CHIAVE");
        QCOMPARE(FindResultLine(LineList::fromStrings(texts), selected, QStringLiteral("chiave"), same).value_or(-1),
                 found);
    }
};

QTEST_MAIN(TestResultLines)
#include "tst_resultlines.moc"
