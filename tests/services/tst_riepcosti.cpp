/*
 * Checks the fee summary at three levels. BuildFeeSummary is called on archives written record by
 * record by Write, MoneySum adds decimal texts, and the query window and its modal summary are
 * driven through the Query fixture. Query picks from the day and month lists and presses
 * Visualizza; a modal driver then catches the summary dialog, runs a test-supplied look on it and
 * closes it with Esci. The tests then inspect messages, focus, labels, printed rows and which
 * archive files exist. init fixes the clock at 10/05/2024, so the query proposes 2024 and printed
 * dates are known; cleanup clears the clock and the driver.
 */
#include "clients/SchedaCliente.h"
#include "common/platform/Clock.h"
#include "common/platform/Launcher.h"
#include "common/platform/Modal.h"
#include "common/widgets/WindowLook.h"
#include "common/records/ArchiveFile.h"
#include "common/records/TextRoutines.h"
#include "services/FeeSummary.h"
#include "services/SchedaServizio.h"
#include "services/ServiceListHelp.h"
#include "services/TfrmMenuRiepCosti.h"
#include "services/TfrmRiepCosti.h"
#include "tests/support/PrintCapture.h"
#include "tests/support/ResultDriver.h"
#include "tests/support/SchedaDriver.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace SchedaServizio;

namespace {

// The defaults let short initialisers such as {"A", "01/03/2024", "100,10"} name only the id, date
// and fee, giving a paid-no civil service of one fixed client.
struct Service {
    QString id, date, fee;
    QString codFisc = QStringLiteral("RSSMRA80A01H501U");
    QString tipologia = QStringLiteral("Civile");
    QString pagato = QStringLiteral("No");
};

// Each record's description and client are built from its id, so line B reads "Servizio B", which
// the find test searches for. QVERIFY here returns from Write only, not from the calling test.
void Write(const QString &path, const QList<Service> &services)
{
    const ArchiveFile archive(path, Layout());
    for (const Service &service : services) {
        Record record(Layout());
        record.setText(ID, service.id);
        record.setText(Descrizione, QStringLiteral("Servizio ") + service.id);
        record.setText(DataRic, service.date);
        record.setText(Tariffa, service.fee);
        record.setText(Cliente, QStringLiteral("Cliente ") + service.id);
        record.setText(CodFisc, service.codFisc);
        record.setText(Tipologia, service.tipologia);
        record.setText(Pagato, service.pagato);
        QVERIFY(archive.append(record));
    }
}

// Paid and unpaid, two clients, types that contain "civile", both ends of March, and a
// request of the next year kept in this year's archive.
const QList<Service> &March()
{
    // Built once and shared by every test that reads it. A and B fall on the period ends (01/03
    // and 15/03), C on 31/03 and D on the day after. B's code is lower case and has three
    // decimals, and D has an empty paid field. E dates from 2025, so a 2024 period never lists it.
    static const QList<Service> services = {
        {"A", "01/03/2024", "100,10", "RSSMRA80A01H501U", "Diritto civile", "Sì"},
        {"B", "15/03/2024", "200,205", "rssgnn75b02f205x", "Civile", "No"},
        {"C", "31/03/2024", "0,1", "BNCLCU70C03L219K", "Penale", "No"},
        {"D", "01/04/2024", "0,2", "BNCLCU70C03L219K", "Civile", ""},
        {"E", "15/03/2025", "5,00", "RSSMRA80A01H501U", "Civile", "No"},
    };
    return services;
}

DateInterval Period(const char *start, const char *end)
{
    // The optionals are dereferenced unchecked, so only valid dd/mm/yyyy texts may be passed.
    return {*ReadDateText(QString::fromLatin1(start)), *ReadDateText(QString::fromLatin1(end))};
}

// The IDs of summary lines, in the order listed.
QStringList Ids(const QStringList &lines)
{
    QStringList ids;
    for (const QString &line : lines)
        ids.append(TrimText(line.mid(4, 20)));
    return ids;
}

// The query as the year chooser leaves it: shown from hidden and active.
struct Query : ShownScheda<TfrmMenuRiepCosti> {
    QComboBox *combo(const char *name) { return child<QComboBox>(&window, name); }
    QLabel *label(const char *name) { return child<QLabel>(&window, name); }
    // Picks from the pick lists as the user does; an empty text picks nothing.
    void pick(const char *name, const QString &item)
    {
        QComboBox *list = combo(name);
        // findText returns -1 for a text not in the list, so an unknown item clears the pick just
        // as an empty one does.
        list->setCurrentIndex(item.isEmpty() ? -1 : list->findText(item));
    }
    void period(const QString &startDay, const QString &startMonth, const QString &endDay, const QString &endMonth)
    {
        pick("txtGiornoInizio", startDay);
        pick("txtMeseInizio", startMonth);
        pick("txtGiornoFine", endDay);
        pick("txtMeseFine", endMonth);
    }
    // Presses "Visualizza riepilogo"; a summary that opens is handed to look, then closed
    // with its "Esci". True when a summary opened.
    bool visualizza(const std::function<void(TfrmRiepCosti &)> &look = {})
    {
        bool opened = false;
        // The driver replaces the modal run. It activates the dialog so that focus checks inside
        // look read the summary, and it fails if the dialog is no TfrmRiepCosti or is still open
        // after Esci.
        SetModalDriverForTests([&](QDialog &dialog) {
            opened = true;
            QApplication::setActiveWindow(&dialog);
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            auto *summary = qobject_cast<TfrmRiepCosti *>(&dialog);
            QVERIFY(summary);
            if (look)
                look(*summary);
            // look may already have closed the dialog, in which case Esci is not pressed again.
            if (dialog.isVisible())
                QTest::mouseClick(child<QPushButton>(&dialog, "btnEsci"), Qt::LeftButton);
            QVERIFY(!dialog.isVisible());
        });
        click("btnVisualizza");
        // Reset so that dialogs raised after this press are not mistaken for a summary.
        SetModalDriverForTests({});
        return opened;
    }
};

QString Text(TfrmRiepCosti &summary, const char *label)
{
    return child<QLabel>(&summary, label)->text();
}

} // namespace

// Lets DateInterval serve as a QTest data column.
Q_DECLARE_METATYPE(DateInterval)

class TestRiepCosti : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test: the year proposal and the print date both follow this day.
    void init() { FixClock(QDateTime(QDate(2024, 5, 10), QTime(9, 0))); }
    void cleanup()
    {
        FixClock({});
        SetModalDriverForTests({});
    }

    void summaryListsThePeriodAndSumsExactly_data()
    {
        QTest::addColumn<QString>("codFisc");
        QTest::addColumn<QString>("tipologia");
        QTest::addColumn<DateInterval>("period");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("total");
        // Both ends are inclusive. With rss and the whole year, A (RSS…) and B (rss…) are listed
        // and E is not, since it lies outside the period: 100,10 + 200,205 = 300,305. CIVILE
        // matches "Diritto civile" and "Civile", giving A, B and D for 300,505. A total with one
        // decimal shows two, so 0,1 reads "0,10".
        const DateInterval year = Period("01/01/2024", "31/12/2024");
        QTest::newRow("both ends of the period") << "" << "" << Period("01/03/2024", "15/03/2024")
                                                << QStringList{"A", "B"} << "300,305";
        QTest::newRow("one day") << "" << "" << Period("15/03/2024", "15/03/2024") << QStringList{"B"} << "200,205";
        QTest::newRow("the day after the end is not listed") << "" << "" << Period("31/03/2024", "31/03/2024")
                                                            << QStringList{"C"} << "0,10";
        QTest::newRow("0,1 + 0,2") << "" << "" << Period("31/03/2024", "01/04/2024") << QStringList{"C", "D"}
                                   << "0,30";
        QTest::newRow("rss in any case, paid and unpaid") << "rss" << "" << year << QStringList{"A", "B"} << "300,305";
        QTest::newRow("a type within a type") << "" << "CIVILE" << year << QStringList{"A", "B", "D"} << "300,505";
        QTest::newRow("both filters") << "bnc" << "civile" << year << QStringList{"D"} << "0,20";
        // Blank filters act as none: March alone lists A, B and C, 100,10 + 200,205 + 0,1 =
        // 300,405.
        QTest::newRow("blank filters are not in use") << "   " << "  " << Period("01/03/2024", "31/03/2024")
                                                      << QStringList{"A", "B", "C"} << "300,405";
        // The trailing blank is kept, and no type contains "civile " with that blank, so nothing
        // is listed.
        QTest::newRow("a filter is taken as typed") << "" << "civile " << year << QStringList{} << "0,00";
    }
    void summaryListsThePeriodAndSumsExactly()
    {
        QFETCH(QString, codFisc);
        QFETCH(QString, tipologia);
        QFETCH(DateInterval, period);
        QFETCH(QStringList, ids);
        QFETCH(QString, total);
        TestEnvironment env;
        Write(env.path("2024.ser"), March());
        // The filter texts are passed exactly as given; an empty optional means the summary was
        // refused.
        const std::optional<FeeSummary> summary = BuildFeeSummary({env.path("2024.ser"), codFisc, tipologia, period});
        QVERIFY(summary);
        QCOMPARE(Ids(summary->lines.toStringList()), ids);
        QCOMPARE(summary->total, total);
    }

    void yearWithoutArchiveIsAnEmptySummary()
    {
        TestEnvironment env;
        const std::optional<FeeSummary> summary =
            BuildFeeSummary({env.path("2031.ser"), "", "", Period("01/01/2031", "31/12/2031")});
        QVERIFY(summary);
        QVERIFY(summary->lines.isEmpty());
        QCOMPARE(summary->total, QStringLiteral("0,00"));
        // Building on a missing archive leaves an empty file behind.
        QVERIFY(QFileInfo(env.path("2031.ser")).isFile());
    }

    // A service the summary cannot read refuses the whole summary, but only when the
    // summary needs what cannot be read: a date once the filters pass, a fee once listed.
    void unreadableServiceRefusesTheSummaryOnlyWhenItCounts_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("fee");
        QTest::addColumn<QString>("codFisc"); // the filter
        QTest::addColumn<bool>("refused");
        // X belongs to BNC… while the filter rss matches only A. So filtering X out before its
        // date or fee is read keeps the summary, just as a date outside March spares its fee.
        QTest::newRow("no date") << "" << "10,00" << "" << true;
        QTest::newRow("31 February") << "31/02/2024" << "10,00" << "" << true;
        QTest::newRow("no date, filtered out") << "" << "10,00" << "rss" << false;
        QTest::newRow("a fee that is no number") << "10/03/2024" << "12a" << "" << true;
        QTest::newRow("no fee") << "10/03/2024" << "" << "" << true;
        QTest::newRow("a comma alone") << "10/03/2024" << "," << "" << true;
        QTest::newRow("a fee that is no number, outside the period") << "10/05/2024" << "12a" << "" << false;
        QTest::newRow("a fee that is no number, filtered out") << "10/03/2024" << "12a" << "rss" << false;
    }
    void unreadableServiceRefusesTheSummaryOnlyWhenItCounts()
    {
        QFETCH(QString, date);
        QFETCH(QString, fee);
        QFETCH(QString, codFisc);
        QFETCH(bool, refused);
        TestEnvironment env;
        Write(env.path("2024.ser"), {{"A", "01/03/2024", "100,10"}, {"X", date, fee, "BNCLCU70C03L219K"}});
        const std::optional<FeeSummary> summary =
            BuildFeeSummary({env.path("2024.ser"), codFisc, "", Period("01/03/2024", "31/03/2024")});
        // A refusal shows as an empty optional; otherwise only A must come through.
        QCOMPARE(!summary, refused);
        if (summary) {
            QCOMPARE(Ids(summary->lines.toStringList()), QStringList{"A"});
            QCOMPARE(summary->total, QStringLiteral("100,10"));
        }
    }

    // The services' sums add up exactly (decimals carried), and a service that cannot be
    // summed refuses the whole summary.
    void summaryAddsUpExactlyAndRefusesAsAWhole()
    {
        TestEnvironment env;
        QList<Service> services = March();
        // F brings the March total from 300,405 to 301,300, shown as "301,30": trailing zeros past
        // the second decimal are dropped.
        services.append({"F", "20/03/2024", "0,895", "RSSMRA80A01H501U", "Civile", "No"});
        Write(env.path("2024.ser"), services);
        const std::optional<FeeSummary> summary =
            BuildFeeSummary({env.path("2024.ser"), "", "", Period("01/03/2024", "31/03/2024")});
        QVERIFY(summary);
        QCOMPARE(Ids(summary->lines.toStringList()), QStringList({"A", "B", "C", "F"}));
        QCOMPARE(summary->total, QStringLiteral("301,30"));

        // Any archive with an unreadable fee inside the period refuses the build as a whole.
        Write(env.path("2024.ser"), {{"X", "10/03/2024", "12a"}});
        QVERIFY(!BuildFeeSummary({env.path("2024.ser"), "", "", Period("01/03/2024", "31/03/2024")}));
    }

    void moneySumIsExact_data()
    {
        QTest::addColumn<QStringList>("fees");
        QTest::addColumn<QString>("total");
        QTest::newRow("nothing") << QStringList{} << "0,00";
        // 1,23456 + 0,00004 = 1,23460, shown as 1,2346. 0,00003 + 0,00002 = 0,00005, rounded half
        // up to 0,0001: the sum keeps every decimal and rounds to four only in text().
        QTest::newRow("carry into the units") << QStringList{"99,99", "0,01"} << "100,00";
        QTest::newRow("many decimals, rounded once at the end") << QStringList{"1,23456", "0,00004"} << "1,2346";
        QTest::newRow("half up at the fifth decimal") << QStringList{"0,00003", "0,00002"} << "0,0001";
        // Bare ",5" and "5," read as 0,5 and 5, and outer blanks are ignored: 0,5 + 5 + 7 = 12,50.
        QTest::newRow("no whole or no decimals") << QStringList{",5", "5,", " 7 "} << "12,50";
        QTest::newRow("beyond a double's digits") << QStringList{"999999999999999", "1,01"} << "1000000000000000,01";
    }
    void moneySumIsExact()
    {
        QFETCH(QStringList, fees);
        QFETCH(QString, total);
        MoneySum sum;
        for (const QString &fee : fees)
            QVERIFY(sum.add(fee));
        // Each refused add must leave the sum untouched, since the final total counts only the
        // valid fees.
        for (const char *notANumber : {"", " ", "1,2,3", "1.5", "-1", "1 000"})
            QVERIFY2(!sum.add(QString::fromLatin1(notANumber)), notANumber);
        QCOMPARE(sum.text(), total);
    }

    void showResetsTheQueryAndEnterWalksToVisualizza()
    {
        TestEnvironment env;
        Query query;
        QCOMPARE(query.window.objectName(), QStringLiteral("frmMenuRiepCosti"));
        QCOMPARE(query.window.windowTitle(), QStringLiteral(" Causaria - Riepilogo Compensi"));
        QCOMPARE(query.focused(), QStringLiteral("txtCliente"));
        // The proposed year comes from the fixed clock and is copied beside both dates.
        QCOMPARE(query.edit("txtAnno")->text(), QStringLiteral("2024"));
        QCOMPARE(query.label("lblAnnoInizio")->text(), QStringLiteral("2024"));
        QCOMPARE(query.label("lblAnnoFine")->text(), QStringLiteral("2024"));
        QVERIFY(!query.label("lblAttendere")->isVisible());

        const QStringList chain = {"txtAnno", "txtCliente", "txtTarga", "txtGiornoInizio", "txtMeseInizio",
                                   "txtGiornoFine", "txtMeseFine", "btnVisualizza"};
        query.edit("txtAnno")->setFocus();
        // Return walks the focus one step along the chain from each field to the next.
        for (qsizetype i = 1; i < chain.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(query.focused(), chain.at(i));
        }
        // Enter does not press it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(query.focused(), QStringLiteral("btnVisualizza"));
        QVERIFY(env.messages.shown.isEmpty());

        // Whatever was typed, each showing starts again.
        query.type("txtAnno", "2019");
        query.type("txtCliente", "rss");
        query.type("txtTarga", "Civile");
        query.period("01", "Marzo", "31", "Marzo");
        // "Esci" returns to the launcher; the chooser shows the query again later.
        QWidget launcher;
        SetLauncher([&launcher] { ShowLongLivedWindow(&launcher); });
        query.click("btnEsci");
        QVERIFY(!query.window.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&launcher));
        SetLauncher({});
        // The clock moves to 2025 before the second showing, so the year is recomputed at each
        // show, not kept from the first.
        FixClock(QDateTime(QDate(2025, 1, 2), QTime(9, 0)));
        ShowLongLivedWindow(&query.window);
        QVERIFY(QTest::qWaitForWindowActive(&query.window));
        QCOMPARE(query.edit("txtAnno")->text(), QStringLiteral("2025"));
        QCOMPARE(query.label("lblAnnoFine")->text(), QStringLiteral("2025"));
        QCOMPARE(query.edit("txtCliente")->text(), QString());
        QCOMPARE(query.edit("txtTarga")->text(), QString());
        for (const char *name : {"txtGiornoInizio", "txtMeseInizio", "txtGiornoFine", "txtMeseFine"}) {
            // Index -1 with empty text means each list has no pick and no leftover typed text.
            QCOMPARE(query.combo(name)->currentIndex(), -1);
            QCOMPARE(query.combo(name)->currentText(), QString());
        }
        QCOMPARE(query.focused(), QStringLiteral("txtCliente"));
    }

    // The instructions read as written, each whole in its place.
    void instructionsReadAsWritten()
    {
        TestEnvironment env;
        Query query;
        const QStringList lines = {
            "E' possibile visualizzare il riepilogo dei compensi per intervallo di tempo indicando il codice "
            "fiscale del Cliente e/o la tipologia di servizi.",
            "Compilare i campi sottostanti e premere il pulsante Visualizza riepilogo.",
            "Indicare l'anno solare di interesse, il codice fiscale del Cliente e/o la tipologia di servizi.",
            "Per ottenere il riepilogo dei compensi relativi ai servizi erogati a tutti i Clienti, lasciare in "
            "bianco i campi di testo.",
            "Indicare l'intervallo di tempo relativo al periodo da riepilogare in base alla data di richiesta del "
            "servizio.",
        };
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QLabel *label = query.label(qPrintable(QStringLiteral("lblTesto%1").arg(i + 1)));
            QCOMPARE(label->text(), lines.at(i));
            // The height the text needs when wrapped to the label's width must fit the label, so
            // no line of an instruction is cut off.
            const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 1000),
                                                                   Qt::TextWordWrap, label->text());
            QVERIFY2(needed.height() <= label->height(), qPrintable(label->objectName()));
        }
    }

    void fieldsTakeOnlyWhatTheirRulesAllow()
    {
        TestEnvironment env;
        Query query;
        // The year: digits only, four at most, shown beside both dates as it changes.
        query.type("txtAnno", "2a0x23");
        QCOMPARE(query.edit("txtAnno")->text(), QStringLiteral("2023"));
        QCOMPARE(query.label("lblAnnoInizio")->text(), QStringLiteral("2023"));
        QTest::keyClick(query.edit("txtAnno"), Qt::Key_Backspace);
        QCOMPARE(query.label("lblAnnoFine")->text(), QStringLiteral("202"));
        // The fiscal code is upper-cased and trimmed as it is typed.
        query.type("txtCliente", " rss");
        QCOMPARE(query.edit("txtCliente")->text(), QStringLiteral("RSS"));

        // A day takes digits and keeps only a day of the list when left.
        QComboBox *day = query.combo("txtGiornoInizio");
        // Returns the text while typing and the text once the focus leaves. "7" stays while typing
        // but is dropped on leaving, since the list holds "07". "32" is dropped, and "315" keeps
        // only its first two digits.
        const auto typeDay = [&](const char *typed) {
            day->setFocus();
            day->setEditText(QString());
            QTest::keyClicks(day, QString::fromLatin1(typed));
            const QString shown = day->currentText();
            query.edit("txtTarga")->setFocus();
            return std::pair{shown, day->currentText()};
        };
        QCOMPARE(typeDay("0a7"), std::pair(QStringLiteral("07"), QStringLiteral("07")));
        QCOMPARE(typeDay("7"), std::pair(QStringLiteral("7"), QString()));
        QCOMPARE(typeDay("32"), std::pair(QStringLiteral("32"), QString()));
        QCOMPARE(typeDay("315"), std::pair(QStringLiteral("31"), QStringLiteral("31")));
        // A pasted non-digit never reaches it.
        day->setFocus();
        day->setEditText(QString());
        QApplication::clipboard()->setText(QStringLiteral("1a"));
        // A paste with any non-digit is refused whole, not filtered to "1".
        day->lineEdit()->paste();
        QCOMPARE(day->currentText(), QString());
        QApplication::clipboard()->setText(QStringLiteral("12"));
        day->lineEdit()->paste();
        QCOMPARE(day->currentText(), QStringLiteral("12"));

        // A month is only picked: no key but Enter reaches it, and a text that is no month
        // (compared trimmed, A to Z lower-cased) is dropped when left.
        QComboBox *month = query.combo("txtMeseFine");
        month->setFocus();
        // Typed letters do not reach the month list.
        QTest::keyClicks(month, "Mar");
        QCOMPARE(month->currentText(), QString());
        query.pick("txtMeseFine", "Marzo");
        // Backspace and Delete do not clear a picked month either.
        QTest::keyClick(month, Qt::Key_Backspace);
        QTest::keyClick(month, Qt::Key_Delete);
        QCOMPARE(month->currentText(), QStringLiteral("Marzo"));
        const auto leaveMonth = [&](const char *text) {
            month->setFocus();
            month->setEditText(QString::fromLatin1(text));
            query.edit("txtTarga")->setFocus();
            return month->currentText();
        };
        // A text kept on leaving stays exactly as typed, blanks and case included; only the check
        // trims it and lower-cases A to Z.
        QCOMPARE(leaveMonth("  marzo "), QStringLiteral("  marzo "));
        QCOMPARE(leaveMonth("DICEMBRE"), QStringLiteral("DICEMBRE"));
        QCOMPARE(leaveMonth("Marz"), QString());
        QCOMPARE(leaveMonth("Mars"), QString());
    }

    // The checks in their order: each says what is wrong, puts the focus where it is to be
    // mended and takes the wait away; a period that passes them opens the summary.
    void checksStopTheQueryInOrder_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QStringList>("period"); // start day, start month, end day, end month
        QTest::addColumn<QString>("message");    // empty: the summary opens
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("focus");
        const int warning = int(MessageKind::Warning);
        const int plain = int(MessageKind::Plain);
        const QString pick = QStringLiteral(" intervallo selezionandolo dall'elenco a cascata.");
        const QString valid = QStringLiteral("\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare una "
                                             "data valida.");
        // March 2024 as a complete, valid period, so that only the year can fail in the year rows.
        const QStringList march = {"01", "Marzo", "31", "Marzo"};
        const QString fourDigits = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
        QTest::newRow("three-digit year, period complete") << "202" << march << fourDigits << warning << "txtAnno";
        // Past the key filter, as a paste: four characters that would name another file.
        QTest::newRow("four characters, not four digits") << "../x" << march << fourDigits << warning << "txtAnno";
        QTest::newRow("a blank in the year") << " 202" << march << fourDigits << warning << "txtAnno";
        QTest::newRow("no start day") << "2024" << QStringList{"", "Marzo", "31", "Marzo"}
                                      << "Attenzione: indicare il giorno di inizio" + pick << warning << "txtGiornoInizio";
        // Both end fields are empty too, so the start month is checked before the end day.
        QTest::newRow("no start month") << "2024" << QStringList{"01", "", "", ""}
                                        << "Attenzione: indicare il mese di inizio" + pick << warning << "txtMeseInizio";
        QTest::newRow("no end day") << "2024" << QStringList{"01", "Marzo", "", "Marzo"}
                                    << "Attenzione: indicare il giorno di fine" + pick << warning << "txtGiornoFine";
        QTest::newRow("no end month") << "2024" << QStringList{"01", "Marzo", "31", ""}
                                      << "Attenzione: indicare il mese di fine" + pick << warning << "txtMeseFine";
        QTest::newRow("31 Aprile") << "2024" << QStringList{"31", "Aprile", "31", "Maggio"}
                                   << "Attenzione: la data 31/04/2024 di inizio intervallo non esiste." + valid << plain
                                   << "txtGiornoInizio";
        QTest::newRow("29 Febbraio of a common year")
            << "2023" << QStringList{"29", "Febbraio", "31", "Marzo"}
            << "Attenzione: la data 29/02/2023 di inizio intervallo non esiste." + valid << plain << "txtGiornoInizio";
        // "0000" passes the four-digit check but makes 01/03/0000, which is refused as a date that
        // does not exist.
        QTest::newRow("year 0000") << "0000" << march
                                   << "Attenzione: la data 01/03/0000 di inizio intervallo non esiste." + valid << plain
                                   << "txtGiornoInizio";
        QTest::newRow("31 Giugno at the end") << "2024" << QStringList{"01", "Giugno", "31", "Giugno"}
                                              << "Attenzione: la data 31/06/2024 di fine intervallo non esiste." + valid
                                              << plain << "txtGiornoFine";
        // The only failure whose focus goes to the button rather than to a field.
        QTest::newRow("end before start")
            << "2024" << QStringList{"15", "Marzo", "14", "Marzo"}
            << "Attenzione: la data di fine intervallo (14/03/2024) non può essere anteriore a quella di inizio "
               "intervallo (15/03/2024).\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare un "
               "intervallo di tempo valido."
            << plain << "btnVisualizza";
        // A passing period opens the summary, and the focus is then in its find field, txtTrova;
        // kind is unused for these rows.
        QTest::newRow("29 Febbraio of a leap year") << "2024" << QStringList{"29", "Febbraio", "29", "Febbraio"} << ""
                                                    << 0 << "txtTrova";
        QTest::newRow("one day") << "2024" << QStringList{"15", "Marzo", "15", "Marzo"} << "" << 0 << "txtTrova";
    }
    void checksStopTheQueryInOrder()
    {
        QFETCH(QString, year);
        QFETCH(QStringList, period);
        QFETCH(QString, message);
        QFETCH(int, kind);
        QFETCH(QString, focus);
        TestEnvironment env;
        Query query;
        // Digit years go through the key filter. Others are set directly, as a paste would, since
        // typing would drop their characters.
        if (IsStrANumber(year))
            query.type("txtAnno", year);
        else
            query.edit("txtAnno")->setText(year);
        query.period(period[0], period[1], period[2], period[3]);
        bool waitShownWhileChecking = false;
        // Records whether the wait label was visible at the moment a message appeared; it must
        // already be hidden by then.
        env.messages.onShown = [&](const ShownMessage &) { waitShownWhileChecking = query.label("lblAttendere")->isVisible(); };
        QString focusInSummary;
        const bool opened = query.visualizza([&](TfrmRiepCosti &) { focusInSummary = query.focused(); });
        QCOMPARE(opened, message.isEmpty());
        QVERIFY(!query.label("lblAttendere")->isVisible());
        QVERIFY(!waitShownWhileChecking);
        if (opened) {
            QCOMPARE(focusInSummary, focus);
            QVERIFY(env.messages.shown.isEmpty());
            // The query names the archive of the year it built from.
            QCOMPARE(query.label("lblFile")->text(), env.path(year + ".ser"));
            return;
        }
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.lastText(), message);
        QCOMPARE(int(env.messages.lastKind()), kind);
        QCOMPARE(query.focused(), focus);
        // A refused query creates no archive for the year.
        QVERIFY(!QFileInfo::exists(env.path(year + ".ser")));
    }

    // The summary of the year typed in the query, with its filter, period and total; its
    // find keeps the family's rules, Enter in the find field does nothing, and a double
    // click loads nothing.
    void summaryShowsWhatTheQueryAsked()
    {
        TestEnvironment env;
        Write(env.path("2024.ser"), March());
        // A 2023 archive exists so the second run can show that the typed year, not the clock,
        // chooses the file.
        Write(env.path("2023.ser"), {{"Z", "10/03/2023", "1,00"}});
        Query query;
        query.type("txtCliente", "rss");
        query.period("01", "Marzo", "31", "Marzo");
        QVERIFY(query.visualizza([&](TfrmRiepCosti &summary) {
            QCOMPARE(summary.objectName(), QStringLiteral("frmRiepCosti"));
            QCOMPARE(summary.windowTitle(), QStringLiteral(" Causaria - Riepilogo Compensi"));
            QCOMPARE(Text(summary, "lblTipologia"), QStringLiteral("C.F. Cliente:"));
            QCOMPARE(Text(summary, "titTipologia"), QStringLiteral("RSS"));
            QCOMPARE(Text(summary, "infIntervallo"), QStringLiteral("Intervallo selezionato:"));
            QCOMPARE(Text(summary, "lblIntervallo"), QStringLiteral("Dal   01/03/2024   al   31/03/2024"));
            QCOMPARE(Text(summary, "infTotKmPercorsi"), QStringLiteral("Totale compensi: €"));
            QCOMPARE(Text(summary, "lblTotCosti"), QStringLiteral("300,305"));
            // lblConta reads "1" here with a filter and "0" in the unfiltered run below, and stays
            // hidden.
            QCOMPARE(Text(summary, "lblConta"), QStringLiteral("1"));
            QVERIFY(!child<QLabel>(&summary, "lblConta")->isVisible());
            QCOMPARE(child<QPushButton>(&summary, "btnStampa")->text(), QStringLiteral("Stampa riepilogo"));
            QCOMPARE(Ids(ListedLines(&summary)), QStringList({"A", "B"}));
            QVERIFY(!summary.findChild<QWidget *>("lblDoppioClic"));
            // The wait stays until the summary closes.
            QVERIFY(query.label("lblAttendere")->isVisible());

            auto *find = child<QLineEdit>(&summary, "txtTrova");
            auto *list = child<QListView>(&summary, "lstRecords");
            QTest::keyClicks(find, "servizio b");
            // Return in the find field moves nothing and selects no row.
            QTest::keyClick(find, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), find);
            QCOMPARE(list->currentIndex().row(), -1);
            QTest::mouseClick(child<QPushButton>(&summary, "btnTrova"), Qt::LeftButton);
            // The find button matches "servizio b" against "Servizio B" and selects row 1, after
            // A's row 0.
            QCOMPARE(list->currentIndex().row(), 1);
            // A double click neither closes the summary nor loads a card.
            DoubleClickRow(summary, 0);
            QVERIFY(summary.isVisible());
        }));
        QVERIFY(env.messages.shown.isEmpty());

        // Another year, no filter: every service of its period.
        query.type("txtAnno", "2023");
        query.type("txtCliente", "");
        QVERIFY(query.visualizza([&](TfrmRiepCosti &summary) {
            QCOMPARE(Text(summary, "titTipologia"), QStringLiteral("- - -"));
            QCOMPARE(Text(summary, "lblConta"), QStringLiteral("0"));
            QCOMPARE(Ids(ListedLines(&summary)), QStringList{"Z"});
            QCOMPARE(Text(summary, "lblIntervallo"), QStringLiteral("Dal   01/03/2023   al   31/03/2023"));
        }));
    }

    void yearWithoutArchiveShowsAnEmptySummary()
    {
        TestEnvironment env;
        Query query;
        query.type("txtAnno", "2031");
        query.type("txtTarga", "Civile");
        query.period("01", "Gennaio", "31", "Dicembre");
        QVERIFY(query.visualizza([&](TfrmRiepCosti &summary) {
            QVERIFY(ListedLines(&summary).isEmpty());
            QCOMPARE(Text(summary, "lblTotCosti"), QStringLiteral("0,00"));
            QCOMPARE(Text(summary, "titTipologia"), QStringLiteral("- - -"));
            // Only a type filter is set: lblConta reads "1", while titTipologia, which shows the
            // fiscal code, reads "- - -".
            QCOMPARE(Text(summary, "lblConta"), QStringLiteral("1"));
            QTest::mouseClick(child<QPushButton>(&summary, "btnTrova"), Qt::LeftButton);
        }));
        QCOMPARE(env.messages.lastText(), QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        // As in BuildFeeSummary, the missing archive is created empty.
        QVERIFY(QFileInfo(env.path("2031.ser")).isFile());
    }

    void failedBuildOpensNoSummary()
    {
        TestEnvironment env;
        // "cento" falls inside March, so the whole build fails and no summary opens.
        Write(env.path("2024.ser"), {{"A", "01/03/2024", "100,10"}, {"X", "05/03/2024", "cento"}});
        Query query;
        query.period("01", "Marzo", "31", "Marzo");
        QVERIFY(!query.visualizza());
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.lastText(), QStringLiteral("Attenzione: il file di archivio non risulta accessibile."));
        QCOMPARE(env.messages.lastKind(), MessageKind::Plain);
        QVERIFY(!query.label("lblAttendere")->isVisible());

        // A folder where the archive should be cannot be read either.
        QVERIFY(QDir(env.folder()).mkdir("2022.ser"));
        query.type("txtAnno", "2022");
        QVERIFY(!query.visualizza());
        QCOMPARE(env.messages.shown.size(), 2);
        QCOMPARE(env.messages.lastText(), QStringLiteral("Attenzione: il file di archivio non risulta accessibile."));
    }

    void printRefusesAnEmptySummaryAndAsksFirst()
    {
        TestEnvironment env;
        // Captures print output as files under the test folder, counting in asked the prints that
        // reached the printer.
        PrintCapture printed(env.folder());
        Write(env.path("2024.ser"), March());
        Query query;
        query.period("01", "Giugno", "30", "Giugno");
        const auto stampa = [](TfrmRiepCosti &summary) {
            QTest::mouseClick(child<QPushButton>(&summary, "btnStampa"), Qt::LeftButton);
        };
        // June has no services, so printing is refused with a warning before any question.
        QVERIFY(query.visualizza(stampa));
        QCOMPARE(env.messages.lastText(),
                 QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce."));
        QCOMPARE(env.messages.lastKind(), MessageKind::Warning);
        QCOMPARE(printed.asked, 0);

        env.messages.clear();
        // The question is answered No, so nothing is printed.
        env.messages.answers = {false};
        query.period("01", "Marzo", "31", "Marzo");
        QVERIFY(query.visualizza(stampa));
        QCOMPARE(env.messages.lastText(), QStringLiteral("Si vuole stampare il presente riepilogo?"));
        QCOMPARE(env.messages.lastKind(), MessageKind::Question);
        QCOMPARE(printed.asked, 0);

        QStringList lines;
        QVERIFY(query.visualizza([&](TfrmRiepCosti &summary) {
            lines = ListedLines(&summary);
            stampa(summary);
            stampa(summary); // the summary stays open and prints again
        }));
        QCOMPARE(printed.files.size(), 2);
        const QStringList rows = PrintCapture::rows(printed.text());
        // Eight rows: the heading, the three March lines (A, B, C) as listed, the separator, the
        // period, the total 300,405 and a closing line whose date comes from the fixed clock.
        QCOMPARE(rows.size(), 8);
        QCOMPARE(rows.first(), QStringLiteral("Riepilogo compensi - C.F. Cliente: - - -"));
        QStringList expected;
        for (const QString &line : lines)
            expected.append(line.simplified());
        expected << "- - - - - - - - - - - - - - - -" << "INTERVALLO SELEZIONATO: Dal 01/03/2024 al 31/03/2024"
                 << QStringLiteral("TOTALE COMPENSI: € 300,405");
        QCOMPARE(rows.mid(1, 6), expected);
        QVERIFY(rows.last().startsWith("Stampa eseguita in data 10/05/2024"));
    }

    void fiscalCodeImportedFromTheClients()
    {
        TestEnvironment env;
        Record client(SchedaCliente::Layout());
        client.setText(SchedaCliente::Cognome, u"Bianchi");
        client.setText(SchedaCliente::Nome, u"Luca");
        client.setText(SchedaCliente::CodFisc, u"BNCLCU70C03L219K");
        // Writes one client to the clients' archive, which the search opened from impCliente
        // lists.
        QVERIFY(ArchiveFile(env.path(SchedaCliente::FileName), SchedaCliente::Layout()).append(client));
        Query query;
        query.type("txtTarga", "Penale");
        // ChooseInSearch runs the click and returns the key the search was opened with.
        const QString key = ChooseInSearch([&] { query.click("impCliente"); });
        QCOMPARE(key, QStringLiteral("riepilogo"));
        QCOMPARE(query.edit("txtCliente")->text(), QStringLiteral("BNCLCU70C03L219K"));
        // Importing the code leaves the type filter as typed.
        QCOMPARE(query.edit("txtTarga")->text(), QStringLiteral("Penale"));
    }

    void summaryHelp()
    {
        TestEnvironment env;
        Query query;
        query.period("01", "Marzo", "31", "Marzo");
        QString title, text;
        QVERIFY(query.visualizza([&](TfrmRiepCosti &summary) {
            // Replaces the summary's driver while it runs, so the help dialog is captured in place
            // of being handled as a summary.
            SetModalDriverForTests([&](QDialog &help) {
                title = child<QLabel>(&help, "lblTitolo")->text();
                text = child<QPlainTextEdit>(&help, "txtGuida")->toPlainText();
            });
            QTest::mouseClick(child<QWidget>(&summary, "imgGuida"), Qt::LeftButton);
            // Esc does not close the summary.
            QTest::keyClick(&summary, Qt::Key_Escape);
            QVERIFY(summary.isVisible());
        }));
        QCOMPARE(title, QStringLiteral("Applicazione Riepilogo Compensi."));
        QCOMPARE(text, QString(RiepCostiHelpText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // The help text holds three blank-line breaks, that is, four paragraphs.
        QCOMPARE(RiepCostiHelpText().count(QStringLiteral("\r\n\r\n")), 3);
    }
};

// Builds the QApplication and runs each private slot, calling init before each and cleanup after
// it.
QTEST_MAIN(TestRiepCosti)
#include "tst_riepcosti.moc"
