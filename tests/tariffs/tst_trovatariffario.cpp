/*
 * Tests the tariff search dialog, the lines it lists for the ordinary and discounted tariff
 * columns, and how a chosen row reaches the tariff window or a registered import key. Each test
 * writes fixture records into a fresh TestEnvironment archive through Append. It then opens a
 * dialog either directly with Open or from a TariffWindow command, and drives it inside the
 * callback installed with SetModalDriverForTests. Checks run both inside the dialog, while it is
 * modal, and afterwards on the window, the archive file and the shown messages.
 */
#include "common/platform/Modal.h"
#include "common/records/ArchiveFile.h"
#include "tariffs/SchedaTariffa.h"
#include "tariffs/TfrmTariffario.h"
#include "tariffs/TfrmTariffeScontate.h"
#include "tariffs/TfrmTrovaTariffario.h"
#include "tests/support/PrintCapture.h"
#include "tests/support/SchedaDriver.h"
#include "tests/support/ResultDriver.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace SchedaTariffa;

namespace {

// The six record fields that appear in a result line or that a test reads back; the type,
// documents and discount flag are set separately by Append.
struct Tariff {
    QString id, descrizione, persona, recapito, ordinaria, scontata;
};

} // namespace

// Registered so QTest data columns can hold a Tariff; the macro has to sit outside the anonymous
// namespace.
Q_DECLARE_METATYPE(Tariff)

namespace {

// Builds a blank record of the archive layout and fills only the six Tariff fields, leaving every
// other field as the blank layout has it.
Record MakeRecord(const Tariff &tariff)
{
    Record record(Layout());
    record.setText(ID, tariff.id);
    record.setText(Descrizione, tariff.descrizione);
    record.setText(Persona, tariff.persona);
    record.setText(Recapito, tariff.recapito);
    record.setText(Ordinaria, tariff.ordinaria);
    record.setText(Scontata, tariff.scontata);
    return record;
}

// Gives the expected listing line for a tariff by running the same BuildResultLine the dialog uses
// over a view of the record's raw bytes.
QString Line(const ResultColumns &columns, const Tariff &tariff)
{
    const Record record = MakeRecord(tariff);
    return BuildResultLine(columns, RecordView(Layout(), record.bytes()));
}

// A tariff of the search's fixtures: its type, documents and discount flag.
void Append(const TestEnvironment &env, const Tariff &tariff, const QString &tipologia = QString(),
            const QString &documenti = QString(), const QString &flag = QStringLiteral("No"))
{
    Record record = MakeRecord(tariff);
    record.setText(Tipologia, tipologia);
    record.setText(Documenti, documenti);
    record.setText(TarScontata, flag);
    // The file is opened anew for each call, so repeated calls add records at positions 1, 2, 3 in
    // call order.
    QVERIFY(ArchiveFile(env.path(FileName), Layout()).append(record));
}

// Opens the tariff search with key and runs drive inside it.
void Open(const QString &key, const std::function<void(QDialog &)> &drive)
{
    // The owner outlives OpenSearch, and the driver captures drive by reference, so both stay
    // valid while the modal dialog runs.
    QWidget owner;
    // The driver runs once the dialog is modal, so drive sees the dialog live, before it closes
    // and OpenSearch returns.
    SetModalDriverForTests([&](QDialog &dialog) {
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        drive(dialog);
    });
    OpenSearch<TfrmTrovaTariffario>(&owner, key);
    // Cleared so a later modal dialog does not call a lambda whose captures have gone out of
    // scope.
    SetModalDriverForTests({});
}

// The tariff window as the launcher leaves it, and a command of it that opens a dialog
// driven by drive.
struct TariffWindow : ShownScheda<TfrmTariffario> {
    // Same driver pattern as Open, but the dialog is opened by clicking the named command of the
    // already shown tariff window.
    void run(const char *command, const std::function<void(QDialog &)> &drive)
    {
        SetModalDriverForTests([&](QDialog &dialog) {
            QApplication::setActiveWindow(&dialog);
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            drive(dialog);
        });
        click(command);
        SetModalDriverForTests({});
    }
    QString text(const char *field) const { return window.fieldText(QString::fromLatin1(field)); }
};

} // namespace

class TestTrovaTariffario : public QObject
{
    Q_OBJECT
private slots:
    void lineIsFixedWidthThenTheTariff_data()
    {
        QTest::addColumn<Tariff>("tariff");
        QTest::addColumn<QString>("line");
        const QString description45 = QStringLiteral("Ricorso al Tribunale amministrativo regionale");
        // Guards the fixture: the first row only proves the cut at 40 if the description really is
        // longer.
        QCOMPARE(description45.size(), 45);
        QTest::newRow("description cut to 40")
            << Tariff{"TAR-01", description45, "Avv. Neri", "06 1234", "1500,00", "1200,00"}
            << QStringLiteral("Ricorso al Tribunale amministrativo regi  ID: TAR-01") + QString(14, ' ')
                   + QStringLiteral("  Addetto: Avv. Neri") + QString(21, ' ') + QStringLiteral("  Tel. 06 1234")
                   + QString(11, ' ') + QStringLiteral("  Costo: € 1500,00");
        // With an empty description the column is still padded to 40 blanks, so the later fields
        // keep their offsets.
        QTest::newRow("empty description is 40 blanks")
            << Tariff{"X", "", "", "", "0,00", "0,00"}
            << QString(40, ' ') + QStringLiteral("  ID: X") + QString(19, ' ') + QStringLiteral("  Addetto: ")
                   + QString(30, ' ') + QStringLiteral("  Tel. ") + QString(18, ' ') + QStringLiteral("  Costo: € 0,00");
        // Person is cut to 30 ("Studio Associato Bartolomeo e "), phone to 18 ("+39 333
        // 1234567890"), and ID, description and tariff lose their outer spaces.
        QTest::newRow("long person and phone cut, values trimmed")
            << Tariff{" Y ", " Consulenza ", "Studio Associato Bartolomeo e Figli", "+39 333 1234567890123", " 80,00 ",
                      "60,00"}
            << QStringLiteral("Consulenza") + QString(30, ' ') + QStringLiteral("  ID: Y") + QString(19, ' ')
                   + QStringLiteral("  Addetto: Studio Associato Bartolomeo e   Tel. +39 333 1234567890  Costo: € 80,00");
    }
    void lineIsFixedWidthThenTheTariff()
    {
        QFETCH(Tariff, tariff);
        QFETCH(QString, line);
        const QString built = Line(TariffResultColumns(), tariff);
        // Column widths 40 + "  ID: " 6 + 20 + "  Addetto: " 11 + 30 + "  Tel. " 7 + 18 + "
        // Costo: € " 11 add up to 143.
        QCOMPARE(built, line);
        // 143 characters before the tariff, which begins at character 144.
        QCOMPARE(built.indexOf(QStringLiteral("  Costo: € ")) + 11, 143);
    }

    void discountedLineEndsWithTheDiscountedTariff()
    {
        const Tariff tariff{"C-7", "Consulenza civile", "Rossi", "06 55", "100,00", "75,50"};
        const QString ordinary = Line(TariffResultColumns(), tariff);
        const QString discounted = Line(TariffeScontateColumns(), tariff);
        // Both column sets share every column up to offset 143 and differ only in which tariff
        // field follows.
        QCOMPARE(discounted.left(143), ordinary.left(143));
        QCOMPARE(ordinary.mid(143), QStringLiteral("100,00"));
        QCOMPARE(discounted.mid(143), QStringLiteral("75,50"));
    }

    void searchLooksAsItsRow()
    {
        TestEnvironment env;
        Append(env, {"C-1", "Ricorso", "Neri", "06 1", "150,00", "120,00"});
        Open("tariffario", [&](QDialog &dialog) {
            QCOMPARE(dialog.objectName(), QStringLiteral("frmTrovaTariffario"));
            QCOMPARE(dialog.windowTitle(), QStringLiteral(" Trova servizi in tariffario"));
            // Return moves focus along this order, and the last entry checks that it wraps from
            // txtNote back to txtID.
            const QStringList chain = {"txtID", "txtTipologia", "txtDescrizione", "txtSpese", "txtPersona",
                                       "txtCodFisc", "txtUffici", "txtRequisiti", "txtDocumenti", "txtNote", "txtID"};
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, chain.first()));
            for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, chain.at(i + 1)));
            }
            // Filters take what is typed as it is typed.
            QTest::keyClicks(child<QLineEdit>(&dialog, "txtCodFisc"), "rss ");
            QCOMPARE(child<QLineEdit>(&dialog, "txtCodFisc")->text(), QStringLiteral("rss "));
            // Emptied so the search runs with no filter and lists the single fixture.
            child<QLineEdit>(&dialog, "txtCodFisc")->clear();
            Cerca(dialog);
            QCOMPARE(ListedLines(&dialog), QStringList{Line(TariffResultColumns(), {"C-1", "Ricorso", "Neri", "06 1",
                                                                                      "150,00", "120,00"})});
            QCOMPARE(ListedLines(&dialog).first().mid(143), QStringLiteral("150,00"));
            // The count label reports how many records the search found.
            QCOMPARE(child<QLabel>(&dialog, "lblTrovate")->text(),
                     QStringLiteral("Il presente riepilogo contiene 1 schede."));
        });
    }

    void filtersMatchTheirOwnFieldInAnyCase_data()
    {
        QTest::addColumn<QString>("tipologia");
        QTest::addColumn<QString>("documenti");
        QTest::addColumn<QStringList>("ids");
        // The type filter matches "civile" anywhere in the field regardless of case: "Diritto
        // civile", "CIVILE" and "Civile e immobiliare", so the first two rows list the same IDs.
        QTest::newRow("type, small letters") << "civile" << "" << QStringList{"A", "B", "D"};
        QTest::newRow("type, capitals") << "CIVILE" << "" << QStringList{"A", "B", "D"};
        // Filters combine: only B has both a civile type and "procura" in its documents.
        QTest::newRow("type and a document") << "Civile" << "procura" << QStringList{"B"};
        QTest::newRow("a document alone") << "" << "procura" << QStringList{"B", "C"};
    }
    void filtersMatchTheirOwnFieldInAnyCase()
    {
        QFETCH(QString, tipologia);
        QFETCH(QString, documenti);
        QFETCH(QStringList, ids);
        TestEnvironment env;
        Append(env, {"A", "Separazione", "", "", "1,00", "1,00"}, "Diritto civile", "certificato di matrimonio");
        Append(env, {"B", "Decreto ingiuntivo", "", "", "1,00", "1,00"}, "CIVILE", "Procura alle liti");
        Append(env, {"C", "Querela", "", "", "1,00", "1,00"}, "Penale", "procura speciale");
        Append(env, {"D", "Usucapione", "", "", "1,00", "1,00"}, "Civile e immobiliare", "");
        // The word in another field does not make a type.
        Append(env, {"E", "Consulenza civile", "", "", "1,00", "1,00"}, "Stragiudiziale", "");
        Open("tariffario", [&](QDialog &dialog) {
            QTest::keyClicks(child<QLineEdit>(&dialog, "txtTipologia"), tipologia);
            QTest::keyClicks(child<QLineEdit>(&dialog, "txtDocumenti"), documenti);
            Cerca(dialog);
            QStringList found;
            for (const QString &line : ListedLines(&dialog))
                found.append(line.mid(46, 20).trimmed());
            found.sort();
            QCOMPARE(found, ids);
        });
    }

    void doubleClickLoadsTheTariffWithItsPosition()
    {
        TestEnvironment env;
        Append(env, {"A", "Separazione", "", "", "1,00", "1,00"});
        Append(env, {"B", "Querela", "Neri", "06 1", "150,00", "120,00"}, "Penale", "procura", "Sì");
        Append(env, {"C", "Usucapione", "", "", "1,00", "1,00"});
        // Positions are 1-based, so record 2 is B; the extra fields are written straight into the
        // file because Append does not set them.
        Record second = *ArchiveFile(env.path(FileName), Layout()).read(2);
        second.setText(Copia, u"/moduli/querela.pdf");
        second.setText(File01, u"/doc/nota.pdf");
        second.setText(Desc01, u"Nota");
        second.setText(Note, u"urgente");
        QVERIFY(ArchiveFile(env.path(FileName), Layout()).overwrite(2, second));

        TariffWindow tariff;
        // This unsaved edit must be replaced when the found tariff is loaded.
        child<QLineEdit>(&tariff.window, "txtNote")->setText("non salvata");
        QString key;
        tariff.run("cmdTrova", [&](QDialog &dialog) {
            key = child<QLabel>(&dialog, "lblMemory")->text();
            Cerca(dialog);
            DoubleClickRow(dialog, 0); // Querela, before Separazione and Usucapione
            QVERIFY(!dialog.isVisible());
        });
        // The dialog opened from the window shows the import key it was opened with.
        QCOMPARE(key, QStringLiteral("tariffario"));
        // The loaded record keeps its archive position, here 2, which decides where the next Save
        // writes.
        QCOMPARE(tariff.window.lblPosizione->text(), QStringLiteral("2"));
        QCOMPARE(tariff.text("txtID"), QStringLiteral("B"));
        QCOMPARE(tariff.text("txtTipologia"), QStringLiteral("Penale"));
        QCOMPARE(tariff.text("txtOrdinaria"), QStringLiteral("150,00"));
        QCOMPARE(tariff.text("txtNote"), QStringLiteral("urgente"));
        QCOMPARE(tariff.text("txtCopia"), QStringLiteral("/moduli/querela.pdf"));
        QCOMPARE(tariff.text("lblFile01"), QStringLiteral("/doc/nota.pdf"));
        QCOMPARE(tariff.text("lblDesc01"), QStringLiteral("Nota"));
        QVERIFY(child<QCheckBox>(&tariff.window, "chkTarScontata")->isChecked());
        QVERIFY(child<QPushButton>(&tariff.window, "btnApri")->isEnabled());

        child<QLineEdit>(&tariff.window, "txtNote")->setText("rivista");
        QTest::mouseClick(child<QWidget>(&tariff.window, "cmdSalva"), Qt::LeftButton);
        QCOMPARE(env.messages.lastText(),
                 QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
        // Records have a fixed Size, so an unchanged length of three records shows Save overwrote
        // position 2 instead of appending.
        QCOMPARE(env.readFile(FileName).size(), 3 * Size);
        QCOMPARE(ArchiveFile(env.path(FileName), Layout()).read(2)->text(Note), QStringLiteral("rivista"));
    }

    void keysDecideWhereTheTariffGoes_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("writes");
        QTest::newRow("registered key") << "prova" << 1;
        QTest::newRow("trimmed key") << " prova " << 1;
        // Key matching ignores outer spaces but not case, so "Prova" reaches no target.
        QTest::newRow("another case") << "Prova" << 0;
        QTest::newRow("unknown key") << "servizi" << 0;
    }
    void keysDecideWhereTheTariffGoes()
    {
        QFETCH(QString, key);
        QFETCH(int, writes);
        TestEnvironment env;
        QObject target;
        QList<FoundRecord> written;
        // The callback receives the found record and its position; it only appends to written, so
        // the test can count deliveries.
        TariffImportKeys().Register("prova", &target, [&](const FoundRecord &found) { written.append(found); });
        Append(env, {"A", "Separazione", "", "", "1,00", "1,00"});
        Append(env, {"B", "Querela", "", "", "150,00", "120,00"});
        bool closed = false;
        Open(key, [&](QDialog &dialog) {
            Cerca(dialog);
            // Querela lists first even though it was appended second, at position 2.
            DoubleClickRow(dialog, 0); // Querela
            closed = !dialog.isVisible();
        });
        // The dialog closes on the double click whether or not the key is registered.
        QVERIFY(closed);
        QCOMPARE(written.size(), writes);
        if (writes) {
            QCOMPARE(written.first().position, 2);
            QCOMPARE(written.first().record.text(Scontata), QStringLiteral("120,00"));
        }
        // An unknown key shows no message; the choice is simply dropped.
        QVERIFY(env.messages.shown.isEmpty());
    }

    void stampaPrintsTheListUnderItsTitle()
    {
        TestEnvironment env;
        PrintCapture printed(env.folder());
        Append(env, {"B", "Querela", "Neri", "", "150,00", "120,00"});
        Open("tariffario", [&](QDialog &dialog) {
            Cerca(dialog);
            QTest::mouseClick(child<QPushButton>(&dialog, "btnStampa"), Qt::LeftButton);
        });
        QCOMPARE(printed.files.size(), 1);
        const QString text = printed.text();
        QVERIFY(text.contains("Tariffario servizi"));
        // The printed text is matched with single spaces between the fields, not with the padded
        // layout of the list line.
        QVERIFY(text.contains(QStringLiteral("Querela ID: B Addetto: Neri Tel. Costo: € 150,00")));
    }

    void discountedListShowsTheFlaggedTariffsAtTheirDiscount()
    {
        TestEnvironment env;
        // Only the flag "Sì" puts a tariff in the discounted list; "No" and an empty flag leave A
        // and C out.
        Append(env, {"A", "Separazione", "", "", "100,00", "80,00"}, "", "", "No");
        Append(env, {"B", "Querela", "Neri", "06 1", "150,00", "120,00"}, "", "", "Sì");
        Append(env, {"C", "Usucapione", "", "", "200,00", "160,00"}, "", "", "");
        TariffWindow tariff;
        QStringList lines;
        QString title;
        tariff.run("cmdScontate", [&](QDialog &dialog) {
            title = dialog.windowTitle();
            lines = ListedLines(&dialog);
            // The discounted list opens as a child of the tariff window, with focus in its
            // txtTrova field.
            QCOMPARE(dialog.parentWidget(), &tariff.window);
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, "txtTrova"));
            DoubleClickRow(dialog, 0);
        });
        QCOMPARE(title, QStringLiteral(" Riepilogo servizi con tariffa scontata"));
        QCOMPARE(lines, QStringList{Line(TariffeScontateColumns(), {"B", "Querela", "Neri", "06 1", "150,00", "120,00"})});
        QCOMPARE(lines.first().mid(143), QStringLiteral("120,00"));
        QVERIFY(env.messages.shown.isEmpty());

        // The double click shows the tariff with its position: the next Save overwrites it.
        QCOMPARE(tariff.window.lblPosizione->text(), QStringLiteral("2"));
        QCOMPARE(tariff.text("txtID"), QStringLiteral("B"));
        QCOMPARE(tariff.text("txtScontata"), QStringLiteral("120,00"));
        child<QLineEdit>(&tariff.window, "txtTipologia")->setText("Penale");
        QTest::mouseClick(child<QWidget>(&tariff.window, "cmdSalva"), Qt::LeftButton);
        // As in the search, the double-clicked tariff carries position 2, so Save overwrites it
        // and the file stays three records long.
        QCOMPARE(env.readFile(FileName).size(), 3 * Size);
        QCOMPARE(ArchiveFile(env.path(FileName), Layout()).read(2)->text(Tipologia), QStringLiteral("Penale"));
    }

    // Printing from the discounted list uses that list's own title and shows the discounted
    // tariff, 120,00, not the ordinary 150,00.
    void discountedListPrintsUnderItsTitle()
    {
        TestEnvironment env;
        PrintCapture printed(env.folder());
        Append(env, {"B", "Querela", "", "", "150,00", "120,00"}, "", "", "Sì");
        TariffWindow tariff;
        tariff.run("cmdScontate", [&](QDialog &dialog) {
            QTest::mouseClick(child<QPushButton>(&dialog, "btnStampa"), Qt::LeftButton);
        });
        QCOMPARE(printed.files.size(), 1);
        QVERIFY(printed.text().contains("Riepilogo servizi con tariffa scontata"));
        QVERIFY(printed.text().contains(QStringLiteral("Costo: € 120,00")));
    }
};

// Runs every private slot of the class as a test under a QApplication.
QTEST_MAIN(TestTrovaTariffario)
#include "tst_trovatariffario.moc"
