/*
 * Checks the layout that MakeCardTemplate builds for a sixteen-row card: a single page of 53
 * objects in drawing order, each at an exact millimetre rectangle. The second test checks fills,
 * frames, font sizes, alignment and texts, looking memos up by name.
 */
#include "common/print/ReportTemplates.h"

#include <QTest>

using namespace report;

namespace {

// The single-page card of sixteen rows, as the tariff, service and protocol dialogs hold it.
ReportTemplate SixteenRows()
{
    QList<CardRow> rows;
    for (int n = 1; n <= 16; ++n)
        rows.append({QStringLiteral("Etichetta %1:").arg(n), QStringLiteral("txtCampo%1").arg(n)});
    return MakeCardTemplate("Scheda Servizio", "SCHEDA SERVIZIO PRESTATO", rows);
}

} // namespace

class TestCardTemplate : public QObject
{
    Q_OBJECT
private slots:
    // The card's pieces are shared with the case sheet: a change made for one must leave
    // the card where its layout puts it.
    void cardKeepsItsMillimetres_data()
    {
        // After the title bar (0) and title (1), each row adds frame, label and value, so row n's
        // frame sits at 2+3(n-1): row 16's frame is 47 and its value 49.
        QTest::addColumn<int>("index"); // in drawing order
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRectF>("rect");
        const int rectangle = int(ObjectKind::Rectangle);
        const int memo = int(ObjectKind::Memo);
        const int line = int(ObjectKind::Line);
        QTest::newRow("title bar") << 0 << rectangle << "" << QRectF(1, 1, 188, 5.8);
        QTest::newRow("title") << 1 << memo << "titArcataSup" << QRectF(2, 2, 185.8, 4.2);
        QTest::newRow("row 1 frame") << 2 << rectangle << "" << QRectF(1, 7, 188, 4.6);
        QTest::newRow("row 1 label") << 3 << memo << "titRiga01" << QRectF(2, 7.5, 38, 3.5);
        QTest::newRow("row 1 value") << 4 << memo << "txtCampo1" << QRectF(44, 7.5, 144, 3.5);
        // Rows step 5 mm: row 1 at y 7, row 16 at 7+15×5 = 82.
        QTest::newRow("row 16 frame") << 47 << rectangle << "" << QRectF(1, 82, 188, 4.6);
        QTest::newRow("row 16 value") << 49 << memo << "txtCampo16" << QRectF(44, 82.5, 144, 3.5);
        // The rule runs from y 7 with height 79.6, ending at 86.6, the bottom of row 16's frame
        // (82+4.6).
        QTest::newRow("column rule") << 50 << line << "" << QRectF(42, 7, 0, 79.6);
        QTest::newRow("footer bar") << 51 << rectangle << "" << QRectF(1, 88, 188, 5.8);
        QTest::newRow("footer") << 52 << memo << "txtCalce" << QRectF(2, 89, 185.8, 4.2);
    }
    void cardKeepsItsMillimetres()
    {
        QFETCH(int, index);
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QRectF, rect);
        const ReportTemplate card = SixteenRows();
        QCOMPARE(card.pages.size(), 1);
        const QList<ReportObject> &objects = card.pages.first().objects;
        // 2 title objects + 16×3 row objects + 1 rule + 2 footer objects = 53.
        QCOMPARE(objects.size(), 53);
        const ReportObject &object = objects.at(index);
        QCOMPARE(int(object.kind), kind);
        QCOMPARE(object.name, name);
        QCOMPARE(object.rect, rect);
    }

    void cardLooks()
    {
        ReportTemplate card = SixteenRows();
        const QList<ReportObject> &objects = card.pages.first().objects;
        QCOMPARE(objects.at(0).fill, QColor(0xB0, 0xC4, 0xDE));
        // Row frames are outlined with no fill, shown by an invalid fill colour.
        QVERIFY(objects.at(2).frame && !objects.at(2).fill.isValid());
        QCOMPARE(objects.at(51).fill, QColor(0xFF, 0xD7, 0x00));
        const ReportObject *title = card.memo("titArcataSup");
        // The title takes the template's second argument.
        QCOMPARE(title->text(), QStringLiteral("SCHEDA SERVIZIO PRESTATO"));
        QCOMPARE(title->style.points, 9.0);
        QCOMPARE(int(title->style.alignment), int(Qt::AlignCenter));
        const ReportObject *label = card.memo("titRiga16");
        QCOMPARE(label->text(), QStringLiteral("Etichetta 16:"));
        QCOMPARE(label->style.points, 7.0);
        QCOMPARE(card.memo("txtCampo3")->style.points, 7.0);
        // Value memos start empty; only the footer carries fixed text.
        QCOMPARE(card.memo("txtCampo3")->text(), QString());
        QCOMPARE(card.memo("txtCalce")->style.points, 8.0);
        QCOMPARE(card.memo("txtCalce")->text(), QStringLiteral("Data e ora stampa"));
    }
};

QTEST_MAIN(TestCardTemplate)
#include "tst_cardtemplate.moc"
