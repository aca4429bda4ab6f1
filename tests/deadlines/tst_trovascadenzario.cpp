/*
 * Tests the deadline search dialog: its captions and Enter order, that each filter matches only
 * its own field and ignores case, how blank and partial filters count matches in the open year,
 * and that a chosen row goes back only under the deadline window's key. Search opens the dialog
 * through DriveModal, so every check runs inside the modal dialog while it is open. Found wraps
 * Search to return the listed lines and close the dialog. Records are appended to the archive
 * before the dialog opens.
 */
#include "common/platform/Modal.h"
#include "deadlines/DeadlineLists.h"
#include "deadlines/TfrmTrovaScadenzario.h"
#include "tests/deadlines/DeadlineRecords.h"
#include "tests/deadlines/DeadlineWindow.h"
#include "tests/support/ResultDriver.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QLineEdit>

using namespace SchedaScadenza;

namespace {

const QString Year = QStringLiteral("2026.sca");

// The ten filter controls in the order focus must visit them. The data function also pairs them,
// index by index, with the field constants.
const char *const FilterOrder[] = {"txtData", "txtOra", "txtCliente", "txtCodFisc", "txtID",
                                   "txtTipologia", "txtDescrizione", "txtPersona", "txtDettagli", "txtNote"};

// Opens the search under key, types the filters, searches and hands the dialog to drive.
void Search(const QString &path, const QString &key, const QList<std::pair<const char *, QString>> &filters,
            const std::function<void(TfrmTrovaScadenzario &)> &drive)
{
    // DriveModal runs the first lambda to open the dialog and the second while it is shown. The
    // memory label must echo the key exactly as passed, and the count must read 0 before any
    // search.
    DriveModal([&] { OpenSearch<TfrmTrovaScadenzario>(nullptr, key, path); }, [&](QDialog &dialog) {
        auto &search = static_cast<TfrmTrovaScadenzario &>(dialog);
        QCOMPARE(search.lblMemory->text(), key);
        QCOMPARE(search.lblTrovate->text(), QStringLiteral("Il presente elenco contiene 0 schede."));
        for (const auto &[control, text] : filters)
            child<QLineEdit>(&dialog, control)->setText(text);
        // Cerca runs the search before drive is called, so the callback sees the results.
        Cerca(dialog);
        drive(search);
    });
}

QStringList Found(const QString &path, const QList<std::pair<const char *, QString>> &filters)
{
    QStringList lines;
    Search(path, DeadlineWindowKey, filters, [&](TfrmTrovaScadenzario &dialog) {
        lines = dialog.lines();
        // Closing from inside the callback ends the modal dialog so DriveModal can return; lines
        // has already been copied.
        dialog.close();
    });
    return lines;
}

} // namespace

class TestTrovaScadenzario : public QObject
{
    Q_OBJECT
private slots:
    void captionFiltersAndEnterOrder()
    {
        TestEnvironment env;
        TfrmTrovaScadenzario dialog(nullptr, env.path(Year));
        QCOMPARE(dialog.objectName(), QStringLiteral("frmTrovaScadenzario"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral(" Trova scadenze e appuntamenti in archivio"));
        QCOMPARE(child<QLabel>(&dialog, "lblData")->text(), QStringLiteral("Data scadenza (gg/mm/aaaa):"));
        QCOMPARE(child<QLabel>(&dialog, "lblOra")->text(), QStringLiteral("Ora appuntamento (HH:MM):"));
        QCOMPARE(child<QLabel>(&dialog, "lblCodFisc")->text(), QStringLiteral("Codice fiscale Cliente:"));
        QVERIFY(dialog.findChild<QWidget *>("effNote"));
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Enter walks the filters in their order, from the last back to the first.
        for (int i = 0; i <= 10; ++i) {
            QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(FilterOrder[i % 10]));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
    }

    // Each filter searches its own field: a word typed into it finds the one deadline that
    // holds the word there, and not the one that holds it in every other field.
    void eachFilterSearchesItsField_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("field");
        // The field constants are in the same order as FilterOrder, so the row "txtOra" is paired
        // with Ora.
        const int fields[] = {Data, Ora, Cliente, CodFisc, ID, Tipologia, Descrizione, Persona, Dettagli, Note};
        for (int i = 0; i < 10; ++i)
            QTest::newRow(FilterOrder[i]) << QString::fromLatin1(FilterOrder[i]) << fields[i];
    }

    void eachFilterSearchesItsField()
    {
        QFETCH(QString, control);
        QFETCH(int, field);
        TestEnvironment env;
        Record wanted = deadlines::Deadline(QDate(2026, 7, 1), "10:00", {{Costo, "111,00"}});
        wanted.setText(field, QStringLiteral("Zq7"));
        Record other = deadlines::Deadline(QDate(2026, 7, 2), "10:00", {{Costo, "222,00"}});
        // other holds the word in every field except the one under test and Costo. A filter that
        // read any wrong field would therefore also list other. Costo keeps different values so
        // the two records can be told apart by the listed line.
        for (int index = 0; index < FieldCount; ++index) {
            if (index != field && index != Costo)
                other.setText(index, QStringLiteral("Zq7"));
        }
        deadlines::Append(env.path(Year), {other, wanted});
        // "zQ7" is typed against the stored "Zq7", so the match ignores case. The single line must
        // end with wanted's cost, "€ 111,00".
        const QStringList lines = Found(env.path(Year), {{control.toLatin1().constData(), QStringLiteral("zQ7")}});
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].endsWith(QStringLiteral("€ 111,00")), qPrintable(lines[0]));
    }

    void filtersOfTheOpenYear_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("found");
        // Blanks only also lists all four records: "   " matches no client literally, so it is
        // taken as an empty filter. "/03/" finds 02/03/2026 and 31/03/2026 but not 03/01 or 03/12.
        // "09:" finds only 09:30. "rossi " keeps its blank, so it finds "Rossi Mario" and not
        // "Rossini".
        QTest::newRow("all blank") << "txtData" << "" << 4;
        QTest::newRow("blanks only") << "txtCliente" << "   " << 4;
        QTest::newRow("month of March") << "txtData" << "/03/" << 2;
        QTest::newRow("an hour") << "txtOra" << "09:" << 1;
        QTest::newRow("word and blank") << "txtCliente" << "rossi " << 1;
    }

    void filtersOfTheOpenYear()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(int, found);
        TestEnvironment env;
        deadlines::Append(env.path(Year), {
            deadlines::Deadline(QDate(2026, 3, 2), "09:30", {{Cliente, "Rossi Mario"}}),
            deadlines::Deadline(QDate(2026, 1, 3), "10:00", {{Cliente, "Rossini"}}),
            deadlines::Deadline(QDate(2026, 3, 31), "10:00", {{Cliente, "Bianchi"}}),
            deadlines::Deadline(QDate(2026, 12, 3), "15:03", {{Cliente, "Verdi"}}),
        });
        // Another year's deadlines are not listed.
        deadlines::Append(env.path("2025.sca"), {deadlines::Deadline(QDate(2025, 3, 2), "09:30")});
        QString count;
        Search(env.path(Year), DeadlineWindowKey, {{control.toLatin1().constData(), text}},
               [&](TfrmTrovaScadenzario &dialog) {
                   // The number of listed lines must agree with the count shown in lblTrovate.
                   QCOMPARE(int(dialog.page->lines().size()), found);
                   count = dialog.lblTrovate->text();
                   dialog.close();
               });
        QCOMPARE(count, QStringLiteral("Il presente elenco contiene %1 schede.").arg(found));
    }

    // The chosen deadline goes back only under the deadline window's key, exactly as
    // written: "scadenzario" is the key of the client and tariff imports.
    void writesBackOnlyUnderItsKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("written");
        // A key with blanks around it still writes back, while "scadenzario" does not: the key is
        // compared trimmed but with case. An empty key writes nothing.
        QTest::newRow("Scadenzario") << "Scadenzario" << true;
        QTest::newRow("blanks around") << " Scadenzario " << true;
        QTest::newRow("scadenzario") << "scadenzario" << false;
        QTest::newRow("none") << "" << false;
    }

    void writesBackOnlyUnderItsKey()
    {
        QFETCH(QString, key);
        QFETCH(bool, written);
        TestEnvironment env;
        deadlines::Append(env.path(Year), {deadlines::Deadline(QDate(2026, 9, 9), "09:09", {{Note, "unica"}})});
        QObject target;
        QList<FoundRecord> loaded;
        // The handler registered under the window's key records what the dialog hands back; loaded
        // stays empty when the dialog's key differs.
        DeadlineKeys().Register(DeadlineWindowKey, &target, [&](const FoundRecord &found) { loaded.append(found); });
        bool closed = false;
        Search(env.path(Year), key, {}, [&](TfrmTrovaScadenzario &dialog) {
            // Double-clicking the only row must close the dialog whether or not anything was
            // written back.
            DoubleClickRow(dialog, 0);
            closed = !dialog.isVisible();
        });
        QVERIFY(closed);
        QCOMPARE(loaded.size(), written ? 1 : 0);
        if (written) {
            // The position is 1-based: the only record in the file is at 1.
            QCOMPARE(loaded[0].position, 1);
            QCOMPARE(loaded[0].record.text(Note), QStringLiteral("unica"));
        }
    }

    // "Trova" of the deadline window searches its open year under its key, and the
    // chosen deadline comes back into the card with its position.
    void fromTheWindowIntoTheCard()
    {
        TestEnvironment env;
        deadlines::Append(env.path("2025.sca"), {deadlines::Deadline(QDate(2025, 4, 1), "09:00", {{Cliente, "Altro anno"}})});
        // The 2025 record ("Altro anno") must not be listed, since the window searches only its
        // open year.
        deadlines::Append(env.path(Year), {deadlines::Deadline(QDate(2026, 4, 1), "09:00", {{Cliente, "Primo"}}),
                                           deadlines::Deadline(QDate(2026, 4, 2), "09:00", {{Cliente, "Secondo"}})});
        DeadlineWindow deadlines;
        QVERIFY(deadlines.show());
        deadlines.open("2026");
        QString key;
        QStringList lines;
        // "/04/" lists both April records of 2026. Row 1 is the second, so the card gets "Secondo"
        // and position "2", counted from 1.
        DriveModal([&] { deadlines.click("cmdTrova"); }, [&](QDialog &dialog) {
            key = child<QLabel>(&dialog, "lblMemory")->text();
            child<QLineEdit>(&dialog, "txtData")->setText("/04/");
            Cerca(dialog);
            lines = ListedLines(&dialog);
            DoubleClickRow(dialog, 1);
        });
        QCOMPARE(key, DeadlineWindowKey);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(deadlines.text("txtCliente"), QStringLiteral("Secondo"));
        QCOMPARE(deadlines.position(), QStringLiteral("2"));
    }
};

QTEST_MAIN(TestTrovaScadenzario)
#include "tst_trovascadenzario.moc"
