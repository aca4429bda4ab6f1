/*
 * Tests the client search dialog: its filter page, its result page of fixed-width lines, the Trova
 * command that walks matching lines, printing, and the double click. The double click hands the
 * chosen card to whatever registered the dialog's key in ClientImportKeys or, from the client
 * window, loads it there. Tests append cards with Append, then Open shows the dialog modally over
 * a throwaway owner and runs the test's code inside it through the modal driver. Cerca runs the
 * search from the filter page. Outcomes are read from the listed lines, labels, focus, recorded
 * messages, collected FoundRecords and captured print files.
 */
#include "clients/SchedaCliente.h"
#include "clients/TfrmAnagrafica.h"
#include "clients/TfrmTrovaClienti.h"
#include "common/records/ArchiveFile.h"
#include "common/platform/Modal.h"
#include "tests/support/PrintCapture.h"
#include "tests/support/ResultDriver.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

using namespace SchedaCliente;

namespace {

// The six text fields Append writes; every other field keeps the value a new Record starts with.
struct Client {
    QString cognome, nome, codFisc, zona, recapito, note;
};

void Append(const TestEnvironment &env, const Client &client)
{
    Record record(Layout());
    record.setText(Cognome, client.cognome);
    record.setText(Nome, client.nome);
    record.setText(CodFisc, client.codFisc);
    record.setText(Zona, client.zona);
    record.setText(Recapito, client.recapito);
    record.setText(Note, client.note);
    // The result of append is checked directly as true or false.
    QVERIFY(ArchiveFile(env.path("Clienti.pro"), Layout()).append(record));
}

// Opens the client search with key and runs drive inside it.
void Open(const QString &key, const std::function<void(QDialog &)> &drive)
{
    // The owner lives only for this call, which is enough because the dialog runs modally inside
    // OpenSearch through the driver.
    QWidget owner;
    SetModalDriverForTests([&](QDialog &dialog) {
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        drive(dialog);
    });
    // The key chooses which ClientImportKeys registration receives a double-clicked card.
    OpenSearch<TfrmTrovaClienti>(&owner, key);
    SetModalDriverForTests({});
}

} // namespace

class TestTrovaClienti : public QObject
{
    Q_OBJECT
private slots:
    void missingArchiveIsCreatedEmptyAndCountsNothing()
    {
        TestEnvironment env;
        bool searched = false;
        Open("clienti", [&](QDialog &dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral(" Trova Clienti in archivio"));
            // Before a search only the filter page shows; Cerca switches to the result page.
            QVERIFY(child<QWidget>(&dialog, "panAvvio")->isVisible());
            QVERIFY(!child<QWidget>(&dialog, "panContainer")->isVisible());
            Cerca(dialog);
            QVERIFY(!child<QWidget>(&dialog, "panAvvio")->isVisible());
            QVERIFY(child<QWidget>(&dialog, "panContainer")->isVisible());
            QCOMPARE(child<QLabel>(&dialog, "lblTrovate")->text(),
                     QStringLiteral("Il presente riepilogo contiene 0 schede."));
            // lblConta holds the bare count that lblTrovate puts into its sentence.
            QCOMPARE(child<QLabel>(&dialog, "lblConta")->text(), QStringLiteral("0"));
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, "txtTrova"));
            // Trova on an empty list gives the single plain message checked after the dialog
            // closes.
            QTest::mouseClick(child<QPushButton>(&dialog, "btnTrova"), Qt::LeftButton);
            searched = true;
            QTest::mouseClick(child<QPushButton>(&dialog, "btnChiudi"), Qt::LeftButton);
            QVERIFY(!dialog.isVisible());
        });
        QVERIFY(searched);
        // Opening the search on a missing archive creates it as an empty file.
        QVERIFY(QFileInfo(env.path("Clienti.pro")).isFile());
        QCOMPARE(env.readFile("Clienti.pro").size(), 0);
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.lastKind(), MessageKind::Plain);
        QCOMPARE(env.messages.lastText(), QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    }

    // Lines have fixed columns: name 28, fiscal code 16, company 28 and phone 14, joined by two
    // blanks with labels. The note follows, trimmed and not cut.
    void clientLineIsFixedWidthThenTheNote()
    {
        TestEnvironment env;
        Append(env, {"Rossi", "Mario", "RSSMRA80A01H501U", "", "06123", " vip "});
        Append(env, {"Bartolomeo-Santangelo", "Gianfrancesco", "BRTGNF70B02F205X", "Studio Associato Bartolomeo e Figli",
                     "+39 333 1234567890", "nota lunga, con virgole"});
        Open("clienti", [&](QDialog &dialog) {
            Cerca(dialog);
            // Bartolomeo's name and company are cut to 28, keeping the blank after "Bartolomeo",
            // and the phone is cut to 14. Rossi's empty company is padded to its full 28 blanks.
            QCOMPARE(ListedLines(&dialog),
                     QStringList({"Bartolomeo-Santangelo Gianfr  C.F. BRTGNF70B02F205X  Ditta: Studio Associato "
                                  "Bartolomeo   Tel. +39 333 123456  Note: nota lunga, con virgole",
                                  "Rossi Mario" + QString(17, ' ') + "  C.F. RSSMRA80A01H501U  Ditta: " + QString(28, ' ')
                                      + "  Tel. 06123" + QString(9, ' ') + "  Note: vip"}));
            // Worked length: 28+2, then "C.F. " 5+16+2, then "Ditta: " 7+28+2, then "Tel. " 5+14+2
            // and "Note: " 6 make 117; adding "vip" gives 120.
            QCOMPARE(ListedLines(&dialog).last().size(), 120);
            QCOMPARE(child<QLabel>(&dialog, "lblTrovate")->text(),
                     QStringLiteral("Il presente riepilogo contiene 2 schede."));
        });
    }

    // Each row types into one filter and gives the surnames expected, in list order.
    void filtersAsTyped_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("surnames");
        QTest::newRow("all blank lists all") << "txtNote" << "" << QStringList{"Dini", "Eco", "Rossi", "Àlvaro", "àlvaro"};
        // A filter of blanks only is treated as empty.
        QTest::newRow("blanks only are not in use") << "txtCognome" << "   " << QStringList{"Dini", "Eco", "Rossi", "Àlvaro", "àlvaro"};
        QTest::newRow("fiscal code in small letters") << "txtCodFisc" << "rss" << QStringList{"Rossi"};
        // Case is ignored for A to Z, so CLIENTE matches both notes holding "cliente".
        QTest::newRow("capitals find small letters") << "txtNote" << "CLIENTE" << QStringList{"Dini", "Rossi"};
        // The trailing blank is kept: only "cliente fedele" contains "cliente ".
        QTest::newRow("trailing blank needs a blank") << "txtNote" << "cliente " << QStringList{"Dini"};
        // Accented letters are not case-folded, so À does not match à.
        QTest::newRow("accented capital finds only itself") << "txtCognome" << "À" << QStringList{"Àlvaro"};
        // The Zona filter searches the company field, and srl finds "Eco Srl".
        QTest::newRow("company is Zona") << "txtZona" << "srl" << QStringList{"Eco"};
    }
    void filtersAsTyped()
    {
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(QStringList, surnames);
        TestEnvironment env;
        Append(env, {"Rossi", "Ada", "RSSDAA80A41H501U", "", "", "cliente"});
        Append(env, {"Dini", "Bea", "", "", "", "cliente fedele"});
        Append(env, {"Eco", "Ciro", "", "Eco Srl", "", ""});
        Append(env, {"Àlvaro", "Dora", "", "", "", ""});
        Append(env, {"àlvaro", "Ezio", "", "", "", ""});
        Open("clienti", [&](QDialog &dialog) {
            QTest::keyClicks(child<QLineEdit>(&dialog, filter), typed);
            Cerca(dialog);
            QStringList found;
            for (const QString &line : ListedLines(&dialog))
                found.append(line.section(' ', 0, 0));
            QCOMPARE(found, surnames);
            QCOMPARE(child<QLabel>(&dialog, "lblTrovate")->text(),
                     "Il presente riepilogo contiene " + QString::number(surnames.size()) + " schede.");
        });
    }

    // Sorting folds only A to Z. Ariosto, Bianca and bianchi order as if written in one case,
    // while _Zeta and Èrcole fall after every name starting with a letter from A to Z.
    void listOrderFoldsOnlyAToZ()
    {
        TestEnvironment env;
        for (const char *surname : {"_Zeta", "Èrcole", "bianchi", "Bianca", "Zorzi", "ariosto"})
            Append(env, {surname, "", "", "", "", ""});
        Open("clienti", [&](QDialog &dialog) {
            Cerca(dialog);
            QStringList found;
            for (const QString &line : ListedLines(&dialog))
                found.append(line.section(' ', 0, 0));
            QCOMPARE(found, QStringList({"ariosto", "Bianca", "bianchi", "Zorzi", "_Zeta", "Èrcole"}));
        });
    }

    void trovaWalksTheMatchesAndWraps()
    {
        TestEnvironment env;
        for (const char *surname : {"Alfa", "Beta", "Gamma", "Delta"})
            Append(env, {surname, "", "", "", "", QString(surname) == "Beta" ? "" : "roma"});
        Open("clienti", [&](QDialog &dialog) {
            Cerca(dialog);
            auto *list = child<QListView>(&dialog, "lstRecords");
            auto *txtTrova = child<QLineEdit>(&dialog, "txtTrova");
            auto *btnTrova = child<QPushButton>(&dialog, "btnTrova");
            // Lines: Alfa, Beta, Delta, Gamma; all but Beta say "roma".
            auto trova = [&] {
                // Each click searches on from the current line and reports the line then selected.
                QTest::mouseClick(btnTrova, Qt::LeftButton);
                return list->currentIndex().row();
            };
            QCOMPARE(trova(), 0); // an empty key only selects the first line
            QTest::keyClicks(txtTrova, "ROMA");
            // Return in the find box moves the focus to btnTrova instead of searching.
            QTest::keyClick(txtTrova, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), btnTrova);
            QCOMPARE(list->currentIndex().row(), 0); // Enter does not find
            QCOMPARE(trova(), 0);
            QCOMPARE(trova(), 2);
            QCOMPARE(trova(), 3);
            QCOMPARE(trova(), 0);
            txtTrova->setText("Roma"); // only A to Z case changed: the same key
            QCOMPARE(trova(), 2);
            txtTrova->setText("roma "); // a new key: starts again, finds nothing
            QCOMPARE(trova(), 2);
            txtTrova->setText("beta");
            // "beta" finds Beta's line, the only one holding it, and searching again stays there.
            QCOMPARE(trova(), 1);
            QCOMPARE(trova(), 1); // only the selected line holds it
        });
        // A search that finds nothing shows no message.
        QVERIFY(env.messages.shown.isEmpty());
    }

    void doubleClickLoadsTheLastEqualClient_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("writes");
        QTest::newRow("clienti") << "clienti" << 2;
        // The key is trimmed before it is looked up. A capital C does not match the registered
        // key, so nothing is written.
        QTest::newRow("trimmed key") << " clienti " << 2;
        QTest::newRow("capital C writes nothing") << "Clienti" << 0;
    }
    void doubleClickLoadsTheLastEqualClient()
    {
        QFETCH(QString, key);
        QFETCH(int, writes);
        TestEnvironment env;
        QObject target;
        QList<FoundRecord> written;
        // Every FoundRecord delivered to the registered key is collected so the writes can be
        // counted and checked.
        ClientImportKeys().Register("clienti", &target, [&](const FoundRecord &found) { written.append(found); });
        // Names equal in their first 28 characters give equal lines; the third is not
        // listed by the filter, yet it is the last equal record and wins.
        Append(env, {"Abbondanzieri-Montecatini", "Alessandro", "X", "", "", "n"});
        Append(env, {"Neri", "Ada", "", "", "", "altra"});
        // Alessandro's line is the only one listed, but Alessio's has the same first 28 name
        // characters, code and note, hence an equal line.
        Append(env, {"Abbondanzieri-Montecatini", "Alessio", "X", "", "", "n"});
        bool closed = false;
        Open(key, [&](QDialog &dialog) {
            // This filter lists only Alessandro's card.
            QTest::keyClicks(child<QLineEdit>(&dialog, "txtNome"), "ssandro");
            Cerca(dialog);
            QCOMPARE(ListedLines(&dialog).size(), 1);
            DoubleClickRow(dialog, 0);
            closed = !dialog.isVisible();
        });
        QVERIFY(closed);
        // One write per archive card whose line equals the double-clicked one, in archive order:
        // positions 1 then 3. Alessio is therefore written last.
        QCOMPARE(written.size(), writes);
        if (writes) {
            QCOMPARE(written.last().position, 3);
            QCOMPARE(written.last().record.text(Nome), QStringLiteral("Alessio"));
            QCOMPARE(written.first().position, 1);
        }
        QVERIFY(env.messages.shown.isEmpty());
    }

    void clientWindowFindShowsTheChosenCardWithItsPosition()
    {
        TestEnvironment env;
        Append(env, {"Neri", "Ada", "NRedda", "", "", "prima"});
        Append(env, {"Bruni", "Bea", "BRNBEA", "Bruni Spa", "", ""});
        // Neri is appended twice with equal fields, giving two equal lines.
        Append(env, {"Neri", "Ada", "NRedda", "", "", "prima"});
        // Positions count from 1, so 3 is the second Neri card.
        Record last = *ArchiveFile(env.path("Clienti.pro"), Layout()).read(3);
        last.setText(Email, u"ada@example.it");
        last.setText(Desc02, u"contratto");
        // Email and Desc02 do not appear in the line, so the edited third card still lists like
        // the first.
        QVERIFY(ArchiveFile(env.path("Clienti.pro"), Layout()).overwrite(3, last));

        TfrmAnagrafica window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // An unsaved edit on the card on screen, which the loaded card must replace.
        child<QLineEdit>(&window, "txtNote")->setText("non salvata");
        QString key;
        SetModalDriverForTests([&](QDialog &dialog) {
            // The dialog shows the key it was opened with.
            key = child<QLabel>(&dialog, "lblMemory")->text();
            Cerca(dialog);
            DoubleClickRow(dialog, 1); // Bruni, then the two equal Neri lines
        });
        QTest::mouseClick(child<QWidget>(&window, "cmdTrova"), Qt::LeftButton);
        SetModalDriverForTests({});
        QCOMPARE(key, QStringLiteral("clienti"));
        // Row 1 is the first Neri line, yet the last equal card, position 3, is the one shown,
        // with its email and description.
        QCOMPARE(window.lblPosizione->text(), QStringLiteral("3"));
        QCOMPARE(child<QLineEdit>(&window, "txtCognome")->text(), QStringLiteral("Neri"));
        QCOMPARE(child<QLineEdit>(&window, "txtEmail")->text(), QStringLiteral("ada@example.it"));
        // The loaded note replaces the unsaved text.
        QCOMPARE(child<QLineEdit>(&window, "txtNote")->text(), QStringLiteral("prima"));
        QCOMPARE(child<QLabel>(&window, "lblDesc02")->text(), QStringLiteral("contratto"));
    }

    // A double click with no line selected, or whose record cannot be read, writes
    // nothing and closes the dialog; an archive that cannot be read is said, since the
    // card on screen is not the chosen one.
    void doubleClickThatLoadsNothingStillCloses_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("no line selected") << false << false;
        QTest::newRow("archive unreadable") << true << true;
    }
    void doubleClickThatLoadsNothingStillCloses()
    {
        QFETCH(bool, selected);
        QFETCH(bool, unreadable);
        TestEnvironment env;
        QObject target;
        int writes = 0;
        ClientImportKeys().Register("clienti", &target, [&](const FoundRecord &) { ++writes; });
        Append(env, {"Neri", "Ada", "", "", "", ""});
        bool closed = false;
        Open("clienti", [&](QDialog &dialog) {
            Cerca(dialog);
            if (unreadable) {
                // Swapping the file for a folder after the search keeps the line listed but makes
                // the reload fail.
                QVERIFY(QFile::remove(env.path("Clienti.pro")));
                QVERIFY(QDir(env.folder()).mkdir("Clienti.pro"));
            }
            if (selected) {
                DoubleClickRow(dialog, 0);
            } else {
                auto *list = child<QListView>(&dialog, "lstRecords");
                // Aims at the bottom of the viewport, below the only line, so no line is selected.
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->viewport()->height() - 5));
            }
            closed = !dialog.isVisible();
        });
        QVERIFY(closed);
        QCOMPARE(writes, 0);
        // Only the unreadable archive is reported; a double click on no line is silent.
        QCOMPARE(env.messages.shown.size(), unreadable ? 1 : 0);
        if (unreadable) {
            QCOMPARE(env.messages.lastKind(), MessageKind::Plain);
            QCOMPARE(env.messages.lastText(), ArchiveFailureMessage());
        }
    }

    void unreadableArchiveStaysOnTheFilterPage()
    {
        TestEnvironment env;
        // A folder in place of Clienti.pro leaves the search unable to read the archive.
        QVERIFY(QDir(env.folder()).mkdir("Clienti.pro"));
        Open("clienti", [&](QDialog &dialog) {
            Cerca(dialog);
            QVERIFY(child<QWidget>(&dialog, "panAvvio")->isVisible());
            QVERIFY(!child<QWidget>(&dialog, "panContainer")->isVisible());
            // The waiting label is hidden again after the failed search.
            QVERIFY(!child<QLabel>(&dialog, "lblAttendere")->isVisible());
            QCOMPARE(env.messages.lastKind(), MessageKind::Plain);
            QCOMPARE(env.messages.lastText(), ArchiveFailureMessage());
            // Once the archive can be read, a new search runs from the same page.
            QVERIFY(QDir(env.folder()).rmdir("Clienti.pro"));
            Cerca(dialog);
            QVERIFY(child<QWidget>(&dialog, "panContainer")->isVisible());
        });
        // The message from the first search is the only one; the second search, on an empty
        // archive, says nothing.
        QCOMPARE(env.messages.shown.size(), 1);
    }

    void enterWalksTheFiltersAndTheHighlightFollows()
    {
        TestEnvironment env;
        Open("clienti", [&](QDialog &dialog) {
            // Return moves the focus along this chain of filters and wraps from txtNote back to
            // txtCognome.
            const QStringList chain = {"txtCognome", "txtNome", "txtCodice", "txtCategoria", "txtCodFisc",
                                       "txtIva", "txtZona", "txtProdotti", "txtAcquisto", "txtNote", "txtCognome"};
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, chain.first()));
            for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
                // The highlight, named eff plus the filter's name without its txt prefix, shows
                // while that filter has the focus.
                QVERIFY(child<QWidget>(&dialog, "eff" + chain.at(i).mid(3))->isVisible());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                // Leaving a filter hides its highlight.
                QVERIFY(!child<QWidget>(&dialog, "eff" + chain.at(i).mid(3))->isVisible() || chain.at(i) == chain.at(i + 1));
                QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, chain.at(i + 1)));
            }
            // Return only moves the focus; it never runs a search.
            QVERIFY(child<QWidget>(&dialog, "panAvvio")->isVisible()); // Enter never searched
        });
    }

    // Where nothing activates another window when the dialog closes (no window manager),
    // its filter still has the focus when the dialog is deleted; that last focus-out
    // must not reach the highlight, deleted before the filter.
    void dialogDeletedWhileAFilterHasTheFocus()
    {
        TestEnvironment env;
        // Held by pointer so the dialog's page can be deleted while the dialog is still shown.
        auto dialog = std::make_unique<TfrmTrovaClienti>(nullptr);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QLineEdit *filter = child<QLineEdit>(dialog.get(), "txtNome");
        filter->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), filter);
        // The highlight is showing, so a late focus-out would try to hide it.
        QVERIFY(child<QWidget>(dialog.get(), "effNome")->isVisible());
        // Deleting the page as the dialog's deletion does, but with the dialog still shown:
        // offscreen, hiding it would take the focus away first.
        delete child<QWidget>(dialog.get(), "panAvvio");
        // Reaching this line without a crash is the check; with the filter gone, no widget has the
        // focus.
        QCOMPARE(QApplication::focusWidget(), nullptr);
    }

    void stampaPrintsTheListAsItStandsAndKeepsIt()
    {
        TestEnvironment env;
        PrintCapture printed(env.folder());
        // The note holds the literal text "[DATE]", which must print unchanged.
        Append(env, {"Rossi", "Mario", "RSSMRA80A01H501U", "", "06123", "[DATE]"});
        Append(env, {"Bianchi", "Anna", "", "", "", ""});
        Open("clienti", [&](QDialog &dialog) {
            Cerca(dialog);
            const QStringList before = ListedLines(&dialog);
            // Printed twice: each print makes one file, and the dialog stays open with its list as
            // it was.
            QTest::mouseClick(child<QPushButton>(&dialog, "btnStampa"), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(&dialog, "btnStampa"), Qt::LeftButton);
            QVERIFY(dialog.isVisible());
            QCOMPARE(ListedLines(&dialog), before);
        });
        QCOMPARE(printed.files.size(), 2);
        const QString text = printed.text();
        // The first print's text equals the text checked below.
        QCOMPARE(PrintCapture::text(printed.files[0]), text);
        QVERIFY(text.contains("Riepilogo Clienti in archivio"));
        // Lines print in list order, Bianchi before Rossi, with each field's label as on screen.
        QVERIFY(text.indexOf("Bianchi Anna") < text.indexOf("Rossi Mario C.F. RSSMRA80A01H501U Ditta: Tel. 06123 Note: [DATE]"));
        // Each card prints once.
        QCOMPARE(text.count("Rossi Mario"), 1);
        // The closing line with the print date follows the list.
        QVERIFY(text.indexOf("Rossi Mario") < text.indexOf("Stampa eseguita in data "));
    }
};

QTEST_MAIN(TestTrovaClienti)
#include "tst_trovaclienti.moc"
