/*
 * Tests for the deadlines and appointments window, run through a DeadlineWindow driver that shows
 * it, types into its controls, clicks its commands and reads back texts, focus and the messages
 * recorded by TestEnvironment. The start panel takes a four-digit year, and "Apri" ties the card
 * to that year's archive, env.path(year + ".sca"). Save checks the fields in a fixed order, then
 * writes or overwrites one fixed-width record that storedAt reads back field by field. Modal
 * dialogs such as searches and help are answered by a callback set with SetModalDriverForTests,
 * which each test clears after the call that shows them.
 */
#include "clients/SchedaCliente.h"
#include "clients/TfrmTrovaClienti.h"
#include "common/platform/Clock.h"
#include "common/platform/Modal.h"
#include "common/records/ValueTexts.h"
#include "tariffs/SchedaTariffa.h"
#include "tests/deadlines/DeadlineWindow.h"
#include "tests/support/FormTable.h"
#include "tests/support/ResultDriver.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QPushButton>

namespace {

// Expected window title, and the message texts that the tests compare whole; need is the shared
// start that each missing-field message completes.
const QString caption = QStringLiteral(" Causaria - Scadenze e appuntamenti");
const QString yearWarning = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
const QString need = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
// Added after the month and impossible-date messages, so those texts are longer than the plain
// need messages.
const QString validDate = QStringLiteral("\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida.");
const QString appended = QStringLiteral("La scheda corrente è stata salvata in archivio.");
const QString overwritten = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

// The stored text of a field: its length byte and that many bytes after it.
QByteArray storedAt(const QByteArray &record, int offset)
{
    // The length byte is cast to quint8 so that a length above 127 counts as up to 255 and not as
    // a negative char. For "Marzo" at offset 3, the length byte 5 gives bytes 4 to 8.
    return record.mid(offset + 1, quint8(record.at(offset)));
}

// A card that Save takes, field by field, with each text typed as a user would leave it.
const QList<QPair<const char *, QString>> fullCard = {
    {"txtGiorno", "12"},
    {"txtMese", "Marzo"},
    {"txtOreApp", "09"},
    {"txtMinutiApp", "30"},
    {"txtAvviso", "5"},
    {"txtCliente", "Rossi Mario"},
    {"txtCodFisc", "RSSMRA80A01H501U"},
    {"txtRecapito", "333 1234567"},
    {"txtID", "UD-14"},
    {"txtTipologia", "Udienza civile"},
    {"txtDescrizione", "Prima udienza di comparizione"},
    {"txtUffici", "Tribunale di Roma"},
    {"txtRequisiti", "Procura alle liti"},
    {"txtDocumenti", "Atto di citazione"},
    {"txtPersona", "Avv. Bianchi"},
    {"txtDettagli", "Udienza di comparizione"},
    {"txtPagamento", "Bonifico"},
    {"txtCosto", "250,5"},
    {"txtSpese", "Contributo unificato"},
    {"txtNote", "Portare il fascicolo"},
};

// Sets every control of fullCard in list order, which gives a card that passes all of Save's
// checks.
void fill(DeadlineWindow &deadlines)
{
    for (const auto &[control, text] : fullCard)
        deadlines.set(control, text);
}

// The day, month, hour and minute fields are combo boxes, looked up by object name under the
// window so their list index and items can be read.
QComboBox *pickList(DeadlineWindow &deadlines, const char *name)
{
    return child<QComboBox>(&deadlines.window, name);
}

// In the search dialog that open shows: Cerca, then a double click on the one line listed.
bool chooseTheOnlyLine(const std::function<void()> &open)
{
    // -1 stays if open() never showed a dialog, so that case also returns false, as does any count
    // other than one.
    int listed = -1;
    // Set before open() because the dialog is modal: the callback runs while it is shown and
    // closes it with the double click.
    SetModalDriverForTests([&](QDialog &dialog) {
        Cerca(dialog);
        listed = int(ListedLines(&dialog).size());
        if (listed == 1)
            DoubleClickRow(dialog, 0);
    });
    open();
    // Cleared so that a later dialog is not handed to this lambda, which captures the local
    // listed.
    SetModalDriverForTests({});
    return listed == 1;
}

// Shown on the card of a year, as "Apri" leaves it.
bool openYear(DeadlineWindow &deadlines, const QString &year)
{
    // Only once the window is shown is the year opened; the result is whether the card panel, not
    // the start panel, is showing.
    if (!deadlines.show())
        return false;
    deadlines.open(year);
    return deadlines.showsCard();
}

} // namespace

// Each private slot is one QtTest case, and a slot ending in _data supplies the rows for the slot
// of the same name.
class TestScadenzario : public QObject
{
    Q_OBJECT
private slots:
    void showGivesTheStartPanelWithTheCurrentYearFocused()
    {
        TestEnvironment env;
        // The clock is fixed so that the year field and the calendar have known values, 2025 and
        // 15 June.
        FixClock(QDateTime(QDate(2025, 6, 15), QTime(9, 0)));
        DeadlineWindow deadlines;
        QVERIFY(deadlines.show());
        QVERIFY(deadlines.showsStart());
        QCOMPARE(deadlines.window.windowTitle(), caption);
        QCOMPARE(deadlines.txtAnno()->text(), QStringLiteral("2025"));
        QCOMPARE(deadlines.focused(), QStringLiteral("txtAnno"));
        QCOMPARE(deadlines.window.calAppuntamenti->selectedDate(), QDate(2025, 6, 15));
        QCOMPARE(deadlines.text("lblAnno"), QStringLiteral("ANNO")); // no year opened yet

        // Enter moves to "Apri" only; Enter there opens the year.
        deadlines.txtAnno()->selectAll();
        // Letters and blanks are not taken, so the typed "2x0 24" leaves "2024".
        QTest::keyClicks(deadlines.txtAnno(), "2x0 24");
        QCOMPARE(deadlines.txtAnno()->text(), QStringLiteral("2024"));
        // Return on the year field only moves focus to btnApri; the start panel stays up until
        // Return on the button.
        QTest::keyClick(deadlines.txtAnno(), Qt::Key_Return);
        QCOMPARE(deadlines.focused(), QStringLiteral("btnApri"));
        QVERIFY(deadlines.showsStart());
        QTest::keyClick(deadlines.widget("btnApri"), Qt::Key_Return);
        QVERIFY(deadlines.showsCard());

        // Reopened from the launcher: the start panel and the current year again, the
        // card's fields as they were, the calendar on the date last picked.
        deadlines.set("txtNote", "rimasta");
        deadlines.window.calAppuntamenti->setSelectedDate(QDate(2025, 8, 1));
        // Leaving keeps the plain caption, with no year added.
        deadlines.click("cmdEsci");
        QCOMPARE(deadlines.window.windowTitle(), caption);
        // Moving the clock to 2026 shows that the year field is reset on each show, while the
        // notes and the calendar keep what they held.
        FixClock(QDateTime(QDate(2026, 1, 2), QTime(9, 0)));
        QVERIFY(deadlines.show());
        QVERIFY(deadlines.showsStart());
        QCOMPARE(deadlines.window.windowTitle(), caption);
        QCOMPARE(deadlines.txtAnno()->text(), QStringLiteral("2026"));
        QCOMPARE(deadlines.text("txtNote"), QStringLiteral("rimasta"));
        QCOMPARE(deadlines.window.calAppuntamenti->selectedDate(), QDate(2025, 8, 1));
        // No step here, including the exit, may show a message.
        QVERIFY(env.messages.shown.isEmpty());
    }

    void apriRefusesAnythingButFourAsciiDigits_data()
    {
        QTest::addColumn<QString>("year");
        QTest::newRow("three digits") << "201";
        QTest::newRow("empty") << "";
        QTest::newRow("a letter") << "20a4";
        // These are digits to Unicode but not ASCII, so a check that only asks "is a digit" would
        // let them through.
        QTest::newRow("full-width digits") << QString::fromUtf8("２０２４");
        QTest::newRow("a path") << "../x";
        QTest::newRow("blanks around") << " 2024";
    }
    void apriRefusesAnythingButFourAsciiDigits()
    {
        QFETCH(QString, year);
        TestEnvironment env;
        FixClock(QDateTime(QDate(2025, 6, 15), QTime(9, 0)));
        DeadlineWindow deadlines;
        QVERIFY(deadlines.show());
        // Snapshot of the folder, compared after the refusal to show that Apri created nothing.
        const QStringList before = QDir(env.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        // A paste cannot put it in the field...
        deadlines.txtAnno()->clear();
        deadlines.txtAnno()->insert(year); // what the context menu's Paste does
        // "201" is a valid start of a year and may stay, and the empty row leaves nothing to
        // check. Every other paste must be refused whole: " 2024" is not trimmed, and "20a4" is
        // not reduced to its digits.
        if (!year.isEmpty() && year != QLatin1String("201"))
            QCOMPARE(deadlines.txtAnno()->text(), QString());
        // ...and however it got there, "Apri" refuses it.
        deadlines.open(year);
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.lastKind(), MessageKind::Warning);
        QCOMPARE(env.messages.lastText(), yearWarning);
        QCOMPARE(deadlines.focused(), QStringLiteral("txtAnno"));
        QVERIFY(deadlines.showsStart());
        QCOMPARE(deadlines.window.windowTitle(), caption);
        // No archive path is shown because no year was opened.
        QCOMPARE(deadlines.window.lblFile->text(), QString());
        QCOMPARE(QDir(env.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QVERIFY(!QDir(env.folder() + "..").exists("x.sca"));
    }

    void apriOpensTheYearOnABlankCardWithoutMakingItsArchive()
    {
        TestEnvironment env;
        FixClock(QDateTime(QDate(2025, 6, 15), QTime(9, 0)));
        DeadlineWindow deadlines;
        QVERIFY(openYear(deadlines, "2024"));
        // The archive path is the environment folder plus the year and ".sca", and the caption
        // gains " anno " and the year.
        QCOMPARE(deadlines.window.lblFile->text(), env.path("2024.sca"));
        QCOMPARE(deadlines.window.archivePath(), env.path("2024.sca"));
        QCOMPARE(deadlines.window.windowTitle(), caption + " anno 2024");
        QCOMPARE(deadlines.text("lblAnno"), QStringLiteral("2024"));
        QVERIFY(!QFile::exists(env.path("2024.sca")));
        QVERIFY(QFile::exists(env.path("2025.sca"))); // the show's check, on the current year

        QCOMPARE(deadlines.focused(), QStringLiteral("txtGiorno"));
        // The eff marker of a field, named "eff" plus the field name without "txt", is visible
        // while that field has focus.
        QVERIFY(deadlines.widget("effGiorno")->isVisible());
        // An empty position means the card is not yet stored in the archive.
        QCOMPARE(deadlines.position(), QString());
        QCOMPARE(deadlines.window.panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
        // A blank card shows "00" for the hour and minutes, "0,00" for the cost and "No" for the
        // two check boxes.
        const QList<QPair<const char *, QString>> blank = {
            {"txtGiorno", ""}, {"txtMese", ""}, {"txtOreApp", "00"}, {"txtMinutiApp", "00"}, {"txtAvviso", ""},
            {"txtCosto", "0,00"}, {"txtCliente", ""}, {"txtNote", ""}, {"chkDaConfermare", "No"},
            {"chkEffettuata", "No"}, {"lblData", ""}, {"lblOra", ""},
        };
        for (const auto &[control, text] : blank)
            QCOMPARE(deadlines.text(control), text);
        // The time shows "00" and yet nothing is picked: index -1 means the text is not a list
        // item the user chose.
        for (const char *list : {"txtGiorno", "txtMese", "txtOreApp", "txtMinutiApp"})
            QCOMPARE(pickList(deadlines, list)->currentIndex(), -1);
        // The lists hold days 1 to 31, hours whose index equals their value, and minutes padded to
        // two digits, so item 5 reads "05".
        QCOMPARE(pickList(deadlines, "txtGiorno")->count(), 31);
        QCOMPARE(pickList(deadlines, "txtOreApp")->itemText(23), QStringLiteral("23"));
        QCOMPARE(pickList(deadlines, "txtMinutiApp")->itemText(5), QStringLiteral("05"));
    }

    void enterChainWrapsFromTheNotesToTheDay()
    {
        TestEnvironment env;
        DeadlineWindow deadlines;
        QVERIFY(openYear(deadlines, "2024"));
        QStringList visited;
        // Focus starts on txtGiorno, as openYear leaves it, so 20 presses visit the 19 other
        // fields in order and then come back to the day.
        for (int i = 0; i < 20; ++i) {
            // Each key goes to whatever widget has focus now, which follows the chain as it moves.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            visited.append(deadlines.focused());
        }
        QCOMPARE(visited, QStringList({"txtMese", "txtOreApp", "txtMinutiApp", "txtAvviso", "txtCliente",
                                       "txtCodFisc", "txtRecapito", "txtID", "txtTipologia", "txtDescrizione",
                                       "txtUffici", "txtRequisiti", "txtDocumenti", "txtPersona", "txtDettagli",
                                       "txtPagamento", "txtCosto", "txtSpese", "txtNote", "txtGiorno"}));
        // Enter picked nothing into a pick list on the way.
        QCOMPARE(deadlines.text("txtGiorno"), QString());
        // Still 31 items, so Return neither picked nor changed the list.
        QCOMPARE(pickList(deadlines, "txtGiorno")->count(), 31);
    }

    void noticeDaysTakeOnlyDigits()
    {
        TestEnvironment env;
        DeadlineWindow deadlines;
        QVERIFY(openYear(deadlines, "2024"));
        auto *notice = child<QLineEdit>(&deadlines.window, "txtAvviso");
        notice->setFocus();
        // Letters, blanks and minus signs are dropped, and so is the pasted "x".
        QTest::keyClicks(notice, "1a 2-");
        notice->insert("x"); // a paste
        QTest::keyClicks(notice, "34");
        // The "4" is not taken: "12" and then "34" leave "123", so the field keeps no more than
        // three digits.
        QCOMPARE(notice->text(), QStringLiteral("123"));
    }

    void saveChecksRunInOrder_data()
    {
        // Each change is "control=text", applied over fullCard, so only the named fields fail.
        QTest::addColumn<QStringList>("changes"); // control=text over the full card
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // A single blank counts as an empty day.
        QTest::newRow("day empty") << QStringList{"txtGiorno= "} << need + "il giorno della scadenza." << "txtGiorno";
        QTest::newRow("day short") << QStringList{"txtGiorno=3"} << need + "il giorno della scadenza usando due cifre."
                                   << "txtGiorno";
        // A short day is reported before an empty month, so each field is checked in full before
        // the next one.
        QTest::newRow("day short before month empty")
            << QStringList{"txtGiorno=3", "txtMese="} << need + "il giorno della scadenza usando due cifre." << "txtGiorno";
        QTest::newRow("month empty") << QStringList{"txtMese="} << need + "il mese della scadenza." << "txtMese";
        QTest::newRow("hour empty") << QStringList{"txtOreApp=", "txtMinutiApp="} << need + "l'ora dell'appuntamento."
                                    << "txtOreApp";
        // The time is the exception: an empty minutes field is reported before a short hour, so
        // both emptiness checks run before both length checks.
        QTest::newRow("minutes empty before hour short")
            << QStringList{"txtOreApp=9", "txtMinutiApp="} << need + "i minuti dell'ora dell'appuntamento."
            << "txtMinutiApp";
        QTest::newRow("hour short") << QStringList{"txtOreApp=9", "txtMinutiApp=5"}
                                    << need + "l'ora dell'appuntamento usando due cifre." << "txtOreApp";
        QTest::newRow("minutes short") << QStringList{"txtMinutiApp=5"}
                                       << need + "i minuti dell'ora dell'appuntamento usando due cifre."
                                       << "txtMinutiApp";
        QTest::newRow("notice empty") << QStringList{"txtAvviso="} << need + "i giorni di preavviso." << "txtAvviso";
        // A client name of blanks only counts as missing.
        QTest::newRow("client blank") << QStringList{"txtCliente=   "} << need + "il nome del Cliente." << "txtCliente";
        QTest::newRow("reason empty") << QStringList{"txtDettagli="} << need + "la causale della scadenza."
                                      << "txtDettagli";
        // The month must be one of the list's items; the message differs and ends with validDate.
        QTest::newRow("month not in the list")
            << QStringList{"txtMese=Marzolino"}
            << "Attenzione: selezionare il mese dal menu a cascata." + validDate << "txtMese";
        // With every field empty, only the first check in the order is reported.
        QTest::newRow("everything empty") << QStringList{"txtGiorno=", "txtMese=", "txtOreApp=", "txtAvviso=",
                                                         "txtCliente=", "txtDettagli="}
                                          << need + "il giorno della scadenza." << "txtGiorno";
    }
    void saveChecksRunInOrder()
    {
        QFETCH(QStringList, changes);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        TestEnvironment env;
        DeadlineWindow deadlines;
        QVERIFY(openYear(deadlines, "2024"));
        // Focus starts on the notes, which no row changes, so the focus check below shows that
        // Save moved it.
        deadlines.click("txtNote"); // the focus in no field that is changed
        fill(deadlines);
        for (const QString &change : std::as_const(changes))
            deadlines.set(qPrintable(change.section('=', 0, 0)), change.section('=', 1));
        // The cost is emptied in every row to show that Save formats it even when a later check
        // stops the save.
        deadlines.set("txtCosto", "");
        env.messages.clear();
        deadlines.click("cmdSalva");
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.lastKind(), MessageKind::Warning);
        QCOMPARE(env.messages.lastText(), message);
        QCOMPARE(deadlines.focused(), focus);
        // "txtGiorno".mid(3) is "Giorno", so the failing field's marker effGiorno must be visible.
        QVERIFY(deadlines.widget(qPrintable("eff" + focus.mid(3)))->isVisible());
        QVERIFY(!QFile::exists(env.path("2024.sca")));
        QCOMPARE(deadlines.position(), QString());
        // The first step ran before any check: an empty cost is zero.
        QCOMPARE(deadlines.text("txtCosto"), QStringLiteral("0,00"));
    }

    void impossibleDateInAPlainBox_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("day");
        // A date means Save must refuse that impossible day; an empty date means the card must be
        // saved.
        QTest::addColumn<QString>("date"); // empty: saved
        QTest::newRow("31 February") << "2024" << "31" << "31/02/2024";
        QTest::newRow("29 February, leap year") << "2024" << "29" << "";
        QTest::newRow("29 February, common year") << "2025" << "29" << "29/02/2025";
        // 2100 divides by 100 but not by 400, so it is not a leap year and 29 February does not
        // exist.
        QTest::newRow("29 February, century") << "2100" << "29" << "29/02/2100";
    }
    void impossibleDateInAPlainBox()
    {
        QFETCH(QString, year);
        QFETCH(QString, day);
        QFETCH(QString, date);
        TestEnvironment env;
        DeadlineWindow deadlines;
        // The year row both opens the archive and supplies the year of the date that is checked.
        QVERIFY(openYear(deadlines, year));
        fill(deadlines);
        deadlines.set("txtGiorno", day);
        deadlines.set("txtMese", "Febbraio");
        // Focus leaves the pick lists before Save.
        deadlines.click("txtNote");
        env.messages.clear();
        deadlines.click("cmdSalva");
        QCOMPARE(env.messages.shown.size(), 1);
        if (date.isEmpty()) {
            QCOMPARE(env.messages.lastText(), appended);
            // The date stored at offset 19 carries the archive's year, here a real 29 February.
            QCOMPARE(storedAt(env.readFile(year + ".sca"), 19), ("29/02/" + year).toLatin1());
            return;
        }
        // An impossible date is shown as a plain message, not as the warning that missing fields
        // give.
        QCOMPARE(env.messages.lastKind(), MessageKind::Plain);
        QCOMPARE(env.messages.lastText(), "Attenzione: la data " + date + " non esiste." + validDate);
        QCOMPARE(deadlines.focused(), QStringLiteral("txtGiorno"));
        QVERIFY(!QFile::exists(env.path(year + ".sca")));
    }

    void aDayCutToOneDigitIsCaughtBySaveOrClearedWhenLeft()
    {
        TestEnvironment env;
        DeadlineWindow deadlines;
        QVERIFY(openYear(deadlines, "2024"));
        fill(deadlines);
        QComboBox *day = pickList(deadlines, "txtGiorno");
        day->setFocus();
        // Index 30 is day 31, since the items start at "01".
        day->setCurrentIndex(30); // picked from the list: "31"
        QCOMPARE(deadlines.text("txtGiorno"), QStringLiteral("31"));
        day->lineEdit()->end(false);
        QTest::keyClick(day, Qt::Key_Backspace);
        // The typed "1" is not taken, so the day is left as the one digit "3".
        QTest::keyClick(day, Qt::Key_1); // typing is not a pick
        QCOMPARE(deadlines.text("txtGiorno"), QStringLiteral("3"));
        env.messages.clear();
        deadlines.click("cmdSalva");
        QCOMPARE(env.messages.lastText(), need + "il giorno della scadenza usando due cifre.");
        QCOMPARE(deadlines.focused(), QStringLiteral("txtGiorno"));
        QCOMPARE(deadlines.text("txtGiorno"), QStringLiteral("3"));
        // Save drops the list pick but keeps the text.
        QCOMPARE(day->currentIndex(), -1); // the pick dropped, the text kept

        // Leaving the field clears the one-digit day, so the next Save reports the day as missing.
        deadlines.click("txtNote");
        QCOMPARE(deadlines.text("txtGiorno"), QString());
        deadlines.click("cmdSalva");
        QCOMPARE(env.messages.lastText(), need + "il giorno della scadenza.");
        QVERIFY(!QFile::exists(env.path("2024.sca")));
    }

    void saveStoresEveryFieldAtItsOffsetThenOverwritesAndDuplicateAppends()
    {
        TestEnvironment env;
        // The clock is fixed; the year stored still comes from the opened archive, not from the
        // clock.
        FixClock(QDateTime(QDate(2025, 6, 15), QTime(9, 0)));
        DeadlineWindow deadlines;
        QVERIFY(openYear(deadlines, "2024"));
        fill(deadlines);
        deadlines.set("chkDaConfermare", "Sì");
        // Index 2 is "Marzo" since the months start at 0, so the month is picked and not only
        // typed.
        pickList(deadlines, "txtMese")->setCurrentIndex(2); // "Marzo", picked
        env.messages.clear();
        deadlines.click("cmdSalva");
        QCOMPARE(env.messages.shown.size(), 1);
        // A successful save is reported as information, and position "1" marks the card as the
        // archive's first record.
        QCOMPARE(env.messages.lastKind(), MessageKind::Information);
        QCOMPARE(env.messages.lastText(), appended);
        QCOMPARE(deadlines.position(), QStringLiteral("1"));
        // The save also drops the month's list pick.
        QCOMPARE(pickList(deadlines, "txtMese")->currentIndex(), -1);

        QByteArray bytes = env.readFile("2024.sca");
        // One record is 2318 bytes long.
        QCOMPARE(bytes.size(), 2318);
        // Each field sits at a fixed offset: a length byte and then a slot. The date at 19 holds
        // 10 bytes, 20 to 29, and the next field starts at 30. The year, date and time are built
        // by Save from the archive year and the day, month, hour and minutes. The cost "250,5" is
        // stored with two decimals, and its slot runs from 1794 to 1810.
        const QList<QPair<int, QByteArray>> stored = {
            {0, "12"}, {3, "Marzo"}, {14, "2024"}, {19, "12/03/2024"}, {30, "09"}, {33, "30"}, {36, "09:30"},
            {42, "5"}, {46, "Rossi Mario"}, {97, "RSSMRA80A01H501U"}, {114, "333 1234567"}, {165, "UD-14"},
            {186, "Udienza civile"}, {237, "Prima udienza di comparizione"}, {488, "Tribunale di Roma"},
            {739, "Procura alle liti"}, {990, "Atto di citazione"}, {1241, "Avv. Bianchi"},
            {1292, "Udienza di comparizione"}, {1543, "Bonifico"}, {1794, "250,50"}, {1810, "Contributo unificato"},
            {2061, "Portare il fascicolo"},
        };
        for (const auto &[offset, text] : stored)
            QCOMPARE(storedAt(bytes, offset), text);
        // The last six bytes are two short fields, each a length byte of 2 and two text bytes,
        // ending at 2318; they hold the two check boxes.
        QCOMPARE(bytes.mid(2312, 3), QByteArray("\x02\x53\xEC"));
        QCOMPARE(bytes.mid(2315, 3), QByteArray("\x02\x4E\x6F"));
        QCOMPARE(deadlines.text("txtCosto"), QStringLiteral("250,50"));
        QCOMPARE(deadlines.text("lblData"), QStringLiteral("12/03/2024"));
        QCOMPARE(deadlines.text("lblOra"), QStringLiteral("09:30"));

        // A second Save overwrites the record in place.
        deadlines.set("txtNote", "Cambiata");
        deadlines.click("cmdSalva");
        QCOMPARE(env.messages.lastText(), overwritten);
        bytes = env.readFile("2024.sca");
        QCOMPARE(bytes.size(), 2318);
        QCOMPARE(storedAt(bytes, 2061), QByteArray("Cambiata"));

        // Duplicate: the date and time go, the rest stays; Save then appends the copy.
        deadlines.click("cmdDuplica");
        QCOMPARE(env.messages.lastKind(), MessageKind::Information);
        QCOMPARE(env.messages.lastText(),
                 QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                "Al termine premere Salva per inserire la scheda in archivio."));
        QCOMPARE(deadlines.position(), QString());
        QCOMPARE(deadlines.focused(), QStringLiteral("txtGiorno"));
        const QList<QPair<const char *, QString>> duplicated = {
            {"txtGiorno", ""}, {"txtMese", ""}, {"txtOreApp", "00"}, {"txtMinutiApp", "00"}, {"txtAvviso", "5"},
            {"txtCliente", "Rossi Mario"}, {"txtCosto", "250,50"}, {"txtNote", "Cambiata"}, {"lblAnno", "2024"},
            {"chkDaConfermare", "Sì"}, {"chkEffettuata", "No"},
        };
        for (const auto &[control, text] : duplicated)
            QCOMPARE(deadlines.text(control), text);
        // A new date makes the copy valid, and Save appends it as record 2.
        deadlines.set("txtGiorno", "02");
        deadlines.set("txtMese", "Aprile");
        deadlines.click("cmdSalva");
        QCOMPARE(env.messages.lastText(), appended);
        QCOMPARE(deadlines.position(), QStringLiteral("2"));
        bytes = env.readFile("2024.sca");
        QCOMPARE(bytes.size(), 2 * 2318);
        // The second record starts at 2318, so the same offsets read it.
        const QByteArray copy = bytes.mid(2318);
        QCOMPARE(storedAt(copy, 19), QByteArray("02/04/2024"));
        // The hour and minutes were left at "00" by Duplicate, so the copy is stored with time
        // "00:00".
        QCOMPARE(storedAt(copy, 36), QByteArray("00:00"));
        QCOMPARE(storedAt(copy, 46), QByteArray("Rossi Mario"));
        // The first check box's text is carried into the copy, equal to what the first record
        // holds there.
        QCOMPARE(storedAt(copy, 2312), QByteArray("\x53\xEC"));
    }

    // The default cost is typed over after a click, not typed after.
    void clickIntoTheDefaultCostTypesOverIt()
    {
        TestEnvironment env;
        DeadlineWindow deadlines;
        QVERIFY(openYear(deadlines, "2024"));
        fill(deadlines);
        deadlines.set("txtCosto", EmptyMoneyText);
        auto *cost = child<QLineEdit>(&deadlines.window, "txtCosto");
        // The click lands 6 pixels from the right edge, where the caret would go after the text;
        // the typed digits must still replace the default cost.
        QTest::mouseClick(cost, Qt::LeftButton, {}, QPoint(cost->width() - 6, cost->height() / 2));
        QCOMPARE(deadlines.focused(), QStringLiteral("txtCosto"));
        QTest::keyClicks(cost, "1250,5");
        // Return both moves focus on to txtSpese and formats "1250,5" as "1250,50".
        QTest::keyClick(cost, Qt::Key_Return);
        QCOMPARE(deadlines.focused(), QStringLiteral("txtSpese"));
        QCOMPARE(cost->text(), QStringLiteral("1250,50"));
        deadlines.click("cmdSalva");
        QCOMPARE(env.messages.lastText(), appended);
        QCOMPARE(storedAt(env.readFile("2024.sca"), 1794), QByteArray("1250,50"));
    }

    void duplicateNeedsASavedCardAndItsArchive()
    {
        TestEnvironment env;
        DeadlineWindow deadlines;
        QVERIFY(openYear(deadlines, "2024"));
        fill(deadlines);
        // A card that was never saved has no position, so Duplicate warns and changes nothing.
        deadlines.click("cmdDuplica");
        QCOMPARE(env.messages.lastKind(), MessageKind::Warning);
        QCOMPARE(env.messages.lastText(), QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                                                         "soltanto dopo che questa è stata inserita in archivio."));
        QCOMPARE(deadlines.text("txtGiorno"), QStringLiteral("12"));
        QVERIFY(!QFile::exists(env.path("2024.sca")));

        // A saved card whose archive cannot be opened: a new card, nothing else changed.
        deadlines.window.lblPosizione->setText("1");
        // A folder named 2024.sca stands where the archive file should be, so it cannot be opened
        // as a file.
        QVERIFY(QDir(env.folder()).mkdir("2024.sca"));
        env.messages.clear();
        deadlines.click("cmdDuplica");
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.lastKind(), MessageKind::Error);
        QCOMPARE(env.messages.lastText(), ArchiveFailureMessage());
        // On that failure only the position is cleared; the day and the hour keep their values.
        QCOMPARE(deadlines.position(), QString());
        QCOMPARE(deadlines.text("txtGiorno"), QStringLiteral("12"));
        QCOMPARE(deadlines.text("txtOreApp"), QStringLiteral("09"));

        // Its archive is made by Duplicate when missing.
        QVERIFY(QDir(env.folder()).rmdir("2024.sca"));
        deadlines.window.lblPosizione->setText("1");
        deadlines.click("cmdDuplica");
        QVERIFY(QFileInfo(env.path("2024.sca")).isFile());
        QCOMPARE(deadlines.text("txtGiorno"), QString());
    }

    void aShownRecordFillsTheCardAndItsLabels()
    {
        TestEnvironment env;
        DeadlineWindow deadlines;
        // Deadline builds a record with the given date and client text; the year, time and flags
        // are then set field by field.
        Record first = Deadline("05/01/2023", "2", "Primo");
        first.setText(SchedaScadenza::Anno, u"2023");
        first.setText(SchedaScadenza::Ora, u"08:15");
        first.setText(SchedaScadenza::DaConfermare, u"Sì");
        first.setText(SchedaScadenza::Effettuata, u"No");
        Record second = Deadline("06/01/2023", "3", "Secondo");
        // Neither "Sì" nor "No": a lowercase "sì" and an empty text leave the check boxes
        // unchanged.
        second.setText(SchedaScadenza::DaConfermare, u"sì");
        second.setText(SchedaScadenza::Effettuata, u"");
        // Both records are written straight into the 2023 archive, so the card reads them without
        // any save.
        QVERIFY(AppendDeadlines(env.path("2023.sca"), {first, second}));
        QVERIFY(openYear(deadlines, "2023"));
        deadlines.click("cmdPrimo");
        QCOMPARE(deadlines.text("txtCliente"), QStringLiteral("Primo"));
        QCOMPARE(deadlines.text("lblAnno"), QStringLiteral("2023"));
        QCOMPARE(deadlines.text("lblData"), QStringLiteral("05/01/2023"));
        QCOMPARE(deadlines.text("lblOra"), QStringLiteral("08:15"));
        QCOMPARE(deadlines.text("chkDaConfermare"), QStringLiteral("Sì"));
        // Neither "Sì" nor "No": the boxes stay as the record before left them.
        deadlines.click("cmdAvanti");
        QCOMPARE(deadlines.position(), QStringLiteral("2"));
        QCOMPARE(deadlines.text("txtCliente"), QStringLiteral("Secondo"));
        QCOMPARE(deadlines.text("chkDaConfermare"), QStringLiteral("Sì"));
        QCOMPARE(deadlines.text("chkEffettuata"), QStringLiteral("No"));
        // The year label comes from the record, not from the opened archive, and the second record
        // sets no year.
        QCOMPARE(deadlines.text("lblAnno"), QString()); // as stored
        QVERIFY(env.messages.shown.isEmpty());
    }

    void clientImportWritesOnlyItsFieldsUnderItsKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("written");
        // The key decides whether the chosen client is written into the card; "Scadenzario" with a
        // capital letter does not write.
        QTest::newRow("scadenzario") << "scadenzario" << true;
        QTest::newRow("the search's key") << "Scadenzario" << false;
    }
    void clientImportWritesOnlyItsFieldsUnderItsKey()
    {
        QFETCH(QString, key);
        QFETCH(bool, written);
        TestEnvironment env;
        // Surname and first names are separate fields in the client record; the card gets them
        // joined by one space.
        Record client(SchedaCliente::Layout());
        client.setText(SchedaCliente::Cognome, u"Verdi");
        client.setText(SchedaCliente::Nome, u"Anna Maria");
        client.setText(SchedaCliente::CodFisc, u"VRDNMR70A41F205X");
        client.setText(SchedaCliente::Recapito, u"06 1234567");
        // The client's notes are set to show that they are not copied.
        client.setText(SchedaCliente::Note, u"non importata");
        QVERIFY(ArchiveFile(env.path("Clienti.pro"), SchedaCliente::Layout()).append(client));
        DeadlineWindow deadlines;
        QVERIFY(openYear(deadlines, "2024"));
        fill(deadlines);

        QVERIFY(chooseTheOnlyLine([&] {
            if (written)
                deadlines.click("impPersona");
            else
                OpenSearch<TfrmTrovaClienti>(&deadlines.window, key);
        }));

        // Items 5, 6 and 7 of fullCard are txtCliente, txtCodFisc and txtRecapito; every other
        // field keeps its text.
        QList<QPair<const char *, QString>> expected = fullCard;
        if (written) {
            expected[5].second = "Verdi Anna Maria";
            expected[6].second = "VRDNMR70A41F205X";
            expected[7].second = "06 1234567";
        }
        for (const auto &[control, text] : std::as_const(expected))
            QCOMPARE(deadlines.text(control), text);
    }

    void tariffImportWritesTheServiceFieldsAndTheOrdinaryTariff()
    {
        TestEnvironment env;
        using namespace SchedaTariffa;
        Record tariff(Layout());
        // The tariff has both an ordinary and a discounted cost, plus a tax code, contact and
        // notes that the card must not take.
        const QList<QPair<int, QString>> values = {
            {ID, "SRV-9"}, {Tipologia, "Consulenza"}, {Descrizione, "Parere scritto"}, {Ordinaria, "120,00"},
            {Scontata, "90,00"}, {Spese, "Bolli"}, {Persona, "Avv. Neri"}, {CodFisc, "NRENRE60A01H501Z"},
            {Recapito, "02 555"}, {Uffici, "Studio"}, {Requisiti, "Mandato"}, {Documenti, "Contratto"},
            {Pagamento, "Contanti"}, {Note, "non importata"},
        };
        for (const auto &[field, text] : values)
            tariff.setText(field, text);
        // The tariff archive is named by SchedaTariffa's FileName inside the test folder.
        QVERIFY(ArchiveFile(env.path(QString::fromLatin1(FileName)), Layout()).append(tariff));
        DeadlineWindow deadlines;
        QVERIFY(openYear(deadlines, "2024"));
        fill(deadlines);

        QVERIFY(chooseTheOnlyLine([&] { deadlines.click("cmdImporta"); }));
        // The cost takes the ordinary tariff, "120,00", not the discounted one.
        const QList<QPair<const char *, QString>> expected = {
            {"txtID", "SRV-9"}, {"txtTipologia", "Consulenza"}, {"txtDescrizione", "Parere scritto"},
            {"txtUffici", "Studio"}, {"txtRequisiti", "Mandato"}, {"txtDocumenti", "Contratto"},
            {"txtPersona", "Avv. Neri"}, {"txtPagamento", "Contanti"}, {"txtSpese", "Bolli"},
            {"txtCosto", "120,00"},
            // not the tariff's
            {"txtCodFisc", "RSSMRA80A01H501U"}, {"txtRecapito", "333 1234567"}, {"txtNote", "Portare il fascicolo"},
            {"txtCliente", "Rossi Mario"}, {"txtDettagli", "Udienza di comparizione"}, {"txtGiorno", "12"},
        };
        for (const auto &[control, text] : expected)
            QCOMPARE(deadlines.text(control), text);
    }

    void commandsAndButtonsShowTheirHints()
    {
        TestEnvironment env;
        DeadlineWindow deadlines;
        QVERIFY(openYear(deadlines, "2024"));
        const QList<QPair<const char *, QString>> hints = {
            {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
            {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
            {"cmdImporta", "Importa i dati dal tariffario servizi."},
            {"cmdSalva", "Salva la scheda corrente in archivio."},
            {"cmdTrova", "Trova una scheda in archivio."},
            {"cmdStampa", "Stampa la scheda corrente."},
            {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
            {"cmdDaConfermare", "Visualizza l'elenco degli appuntamenti in attesa di conferma."},
            {"cmdDaEffettuare", "Visualizza il riepilogo dei pagamenti da effettuare, sia scaduti che non."},
            {"cmdEffettuate", "Visualizza il riepilogo storico dei pagamenti effettuati."},
            {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
            {"cmdEsci", "Esci da questa schermata di lavoro."},
            {"cmdPrimo", "Visualizza la prima scheda in archivio."},
            {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
            {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
            {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
            {"impPersona", "Importa i dati dall'archivio anagrafico dei Clienti."},
            {"btnCodFisc", "Controlla il codice fiscale."},
            {"chkDaConfermare", "Spunta questa casella per annotare che l'appuntamento è in attesa di conferma."},
            {"chkEffettuata", "Spunta questa casella per annotare che il pagamento è stata effettuato."},
        };
        // Moving the mouse over each control puts its hint in panInfo.
        for (const auto &[control, hint] : hints) {
            QTest::mouseMove(deadlines.widget(control));
            QCOMPARE(deadlines.window.panInfo->text(), hint);
        }
        // An empty spot of the record panel clears the hint.
        QTest::mouseMove(deadlines.window.panRecord, QPoint(5, 5));
        QCOMPARE(deadlines.window.panInfo->text(), QString());
        // Top to bottom, in the order given, then the arrows in one row.
        int y = -1;
        for (const char *command : {"cmdNuovo", "cmdDuplica", "cmdImporta", "cmdSalva", "cmdTrova", "cmdStampa",
                                    "cmdEsporta", "cmdDaConfermare", "cmdDaEffettuare", "cmdEffettuate", "cmdGuida",
                                    "cmdEsci", "cmdPrimo"}) {
            QVERIFY2(deadlines.widget(command)->y() > y, command);
            y = deadlines.widget(command)->y();
        }
        // The arrows and the position label share cmdPrimo's row, with centers no more than 2
        // pixels apart.
        for (const char *arrow : {"cmdIndietro", "lblPosizione", "cmdAvanti", "cmdUltimo"})
            QVERIFY(qAbs(deadlines.widget(arrow)->geometry().center().y() - deadlines.widget("cmdPrimo")->geometry().center().y()) <= 2);
    }

    void helpFromTheStartPanelAndTheCard()
    {
        TestEnvironment env;
        DeadlineWindow deadlines;
        QVERIFY(deadlines.show());
        QStringList shown;
        // Each help dialog's title is recorded and the dialog is rejected, so both calls return.
        SetModalDriverForTests([&](QDialog &dialog) {
            shown.append(child<QLabel>(&dialog, "lblTitolo")->text());
            dialog.reject();
        });
        // Help is opened once from the start panel and once from the card, after the year is
        // opened.
        deadlines.click("imgGuida");
        deadlines.open("2024");
        deadlines.click("cmdGuida");
        SetModalDriverForTests({});
        QCOMPARE(shown, QStringList(2, QStringLiteral("Applicazione Scadenze e Appuntamenti.")));
        // The help text has nine parts separated by blank CRLF lines.
        QCOMPARE(ScadenzarioHelpText().split("\r\n\r\n").size(), 9);
    }

    // Every field's caption as the deadline card's table gives it, by its own field; the
    // notice days read "Avvisa n." ... "giorni prima della scadenza.".
    void captionsStandByTheirFields()
    {
        TestEnvironment env;
        DeadlineWindow deadline;
        // CaptionsMismatch returns a description of each caption that is wrong, and an empty
        // string when all match.
        const QString wrong = CaptionsMismatch(&deadline.window, {
            {"txtGiorno", "Giorno:"},
            {"txtMese", "Mese:"},
            {"txtOreApp", "Ore:"},
            {"txtMinutiApp", "Minuti:"},
            {"txtAvviso", "Avvisa n."},
            {"txtCliente", "Cognome e nome Cliente:"},
            {"txtCodFisc", "Codice fiscale:"},
            {"txtRecapito", "Recapito preferenziale:"},
            {"txtID", "Codice ID servizio:"},
            {"txtTipologia", "Tipologia:"},
            {"txtDescrizione", "Descrizione:"},
            {"txtUffici", "Uffici interessati:"},
            {"txtRequisiti", "Requisiti necessari:"},
            {"txtDocumenti", "Documenti richiesti:"},
            {"txtPersona", "Persona addetta:"},
            {"txtDettagli", "Causale scadenza:"},
            {"txtPagamento", "Modalità di pagamento:"},
            {"txtCosto", "Tariffa ordinaria:"},
            {"txtSpese", "Spese accessorie:"},
            {"txtNote", "Note:"},
            {"chkDaConfermare", "Appuntamento da confermare"},
            {"chkEffettuata", "Pagamento effettuato"},
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QWidget *notice = child<QWidget>(&deadline.window, "txtAvviso");
        auto *after = child<QLabel>(&deadline.window, "lblAvvisoGiorni");
        QCOMPARE(after->text(), QStringLiteral("giorni prima della scadenza."));
        // The trailing label shares the notice field's parent, sits to its right and has its
        // center within the field's height.
        QCOMPARE(after->parentWidget(), notice->parentWidget());
        QVERIFY(after->x() > notice->geometry().right());
        const int middle = after->geometry().center().y();
        QVERIFY(middle >= notice->y() && middle <= notice->geometry().bottom());
    }
};

// Creates the application and runs every test slot; the moc include is needed because the Q_OBJECT
// class is declared in this file.
QTEST_MAIN(TestScadenzario)
#include "tst_scadenzario.moc"
