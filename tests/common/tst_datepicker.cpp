#include "common/fields/CallerKeys.h"
#include "common/platform/Clock.h"
#include "common/platform/Modal.h"
#include "common/fields/TfrmCalendario.h"
#include "tests/support/TestSupport.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {
// Every field starts with this date, so a change shows as a different text, and the picker's start
// date can be told apart from it.
const QString earlierDate = QStringLiteral("01/01/2020");

// Stands in for an archive window: read-only date fields, each under its key.
std::unique_ptr<QWidget> standIn(const QString &name, const QList<QPair<QString, QString>> &fields)
{
    auto window = std::make_unique<QWidget>();
    window->setObjectName(name);
    auto *layout = new QVBoxLayout(window.get());
    for (const auto &[field, key] : fields) {
        auto *edit = new QLineEdit(earlierDate, window.get());
        edit->setObjectName(field);
        layout->addWidget(edit);
        // MakeDateField binds the field to its key, and the picker writes to the field through
        // that key.
        MakeDateField(edit, key);
    }
    return window;
}
} // namespace

class TestDatePicker : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> services, cases;

    QLineEdit *field(const QString &window, const QString &name)
    {
        // Any window name other than "services" means the case window.
        return child<QLineEdit>(window == "services" ? services.get() : cases.get(), name);
    }

    QStringList allFields()
    {
        // Each entry names window, field and text, so the two txtDataRic fields stay apart.
        QStringList texts;
        for (QWidget *window : {services.get(), cases.get()})
            for (QLineEdit *edit : window->findChildren<QLineEdit *>())
                texts << window->objectName() + "." + edit->objectName() + "=" + edit->text();
        return texts;
    }

private slots:
    void init()
    {
        // The service register and the case window both have a txtDataRic.
        services = standIn("services", {{"txtDataRic", "dataric"}, {"txtDataEsp", "dataesp"}});
        cases = standIn("cases", {{"txtDataRic", "datarico"}, {"txtDataInizio", "datainizio"}});
        services->show();
        cases->show();
    }

    void cleanup()
    {
        services.reset();
        cases.reset();
    }

    void pickedDateLandsInTheKeysFieldOnly_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::newRow("dataric") << "services" << "txtDataRic";
        QTest::newRow("dataesp") << "services" << "txtDataEsp";
        QTest::newRow("datarico") << "cases" << "txtDataRic";
        QTest::newRow("datainizio") << "cases" << "txtDataInizio";
    }

    void pickedDateLandsInTheKeysFieldOnly()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        TestEnvironment env;
        FixClock(QDateTime(QDate(2024, 3, 5), QTime(23, 59)));
        // Only the entry for the field being tested should change; every other field in both
        // windows must read as before.
        QStringList expected = allFields();
        expected.replace(expected.indexOf(window + "." + name + "=" + earlierDate),
                         window + "." + name + "=05/03/2024");

        QString key, caption;
        QDate startsOn;
        bool closed = false;
        SetModalDriverForTests([&](QDialog &dialog) {
            caption = dialog.windowTitle();
            key = child<QLabel>(&dialog, "lblMemory")->text();
            startsOn = child<QCalendarWidget>(&dialog, "calAppuntamenti")->selectedDate();
            child<QPushButton>(&dialog, "btnImportaData")->click();
            closed = !dialog.isVisible();
        });
        // A letter typed into the date field opens the picker instead of editing the field, and
        // the driver runs inside that modal call.
        QTest::keyClick(field(window, name), Qt::Key_A);

        // The data tags are the keys, so the label must show the key the field was bound to.
        QCOMPARE(key, QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(caption, QStringLiteral(" Importazione data"));
        QCOMPARE(startsOn, QDate(2024, 3, 5)); // today, not the date the field held
        QVERIFY(closed);
        QCOMPARE(allFields(), expected);
    }

    void chosenDayIsWrittenDayMonthYear()
    {
        TestEnvironment env;
        SetModalDriverForTests([](QDialog &dialog) {
            child<QCalendarWidget>(&dialog, "calAppuntamenti")->setSelectedDate(QDate(2031, 12, 9));
            child<QPushButton>(&dialog, "btnImportaData")->click();
        });
        TfrmCalendario::Run(services.get(), "dataesp");
        // The day comes before the month, each padded to two digits.
        QCOMPARE(field("services", "txtDataEsp")->text(), QStringLiteral("09/12/2031"));
    }

    void unknownKeyWritesNothingAndStaysOpen_data()
    {
        QTest::addColumn<QString>("key");
        // Keys match only when they are exactly equal: a blank, a change of case or another
        // dialog's key finds no field.
        QTest::newRow("trailing blank") << "dataric ";
        QTest::newRow("leading blank") << " dataric";
        QTest::newRow("capital") << "Dataric";
        QTest::newRow("upper case") << "DATARICO";
        QTest::newRow("empty") << "";
        QTest::newRow("other dialog's key") << "anagrafica";
    }

    void unknownKeyWritesNothingAndStaysOpen()
    {
        QFETCH(QString, key);
        TestEnvironment env;
        const QStringList before = allFields();
        bool openAfterImporta = false, closedByAnnulla = false;
        SetModalDriverForTests([&](QDialog &dialog) {
            child<QPushButton>(&dialog, "btnImportaData")->click();
            openAfterImporta = dialog.isVisible();
            child<QPushButton>(&dialog, "btnAnnulla")->click();
            closedByAnnulla = !dialog.isVisible();
        });
        TfrmCalendario::Run(services.get(), key);
        // Importing under an unknown key neither closes the dialog nor writes or shows anything,
        // so only Annulla ends it.
        QVERIFY(openAfterImporta);
        QVERIFY(closedByAnnulla);
        QCOMPARE(allFields(), before);
        QVERIFY(env.messages.shown.isEmpty());
    }

    void annullaKeepsTheField()
    {
        TestEnvironment env;
        const QStringList before = allFields();
        SetModalDriverForTests([](QDialog &dialog) { child<QPushButton>(&dialog, "btnAnnulla")->click(); });
        QTest::keyClick(field("cases", "txtDataRic"), Qt::Key_Return);
        QCOMPARE(allFields(), before);
    }

    void dateFieldKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("opensPicker");
        QTest::addColumn<QString>("text");
        // Backspace and Delete empty the field without opening the picker. Return, Enter, letters,
        // digits and arrows open it and write today, while bare modifiers and Tab change nothing.
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << false << "";
        QTest::newRow("Delete") << int(Qt::Key_Delete) << false << "";
        QTest::newRow("Return") << int(Qt::Key_Return) << true << "05/03/2024";
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true << "05/03/2024";
        QTest::newRow("letter") << int(Qt::Key_X) << true << "05/03/2024";
        QTest::newRow("digit") << int(Qt::Key_7) << true << "05/03/2024";
        QTest::newRow("arrow") << int(Qt::Key_Down) << true << "05/03/2024";
        QTest::newRow("bare Shift") << int(Qt::Key_Shift) << false << earlierDate;
        QTest::newRow("bare Control") << int(Qt::Key_Control) << false << earlierDate;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << false << earlierDate;
    }

    void dateFieldKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, opensPicker);
        QFETCH(QString, text);
        TestEnvironment env;
        FixClock(QDateTime(QDate(2024, 3, 5), QTime(8, 0)));
        bool opened = false;
        SetModalDriverForTests([&](QDialog &dialog) {
            opened = true;
            child<QPushButton>(&dialog, "btnImportaData")->click();
        });
        QLineEdit *edit = field("services", "txtDataRic");
        QTest::keyClick(edit, Qt::Key(key));
        QCOMPARE(opened, opensPicker);
        QCOMPARE(edit->text(), text);
        // The field with the same name in the case window is never touched.
        QCOMPARE(field("cases", "txtDataRic")->text(), earlierDate);
    }

    void mouseDoesNotOpenThePicker()
    {
        TestEnvironment env;
        bool opened = false;
        SetModalDriverForTests([&](QDialog &) { opened = true; });
        QLineEdit *edit = field("services", "txtDataRic");
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::mouseDClick(edit, Qt::LeftButton);
        QVERIFY(!opened);
        // Clicks leave the picker shut, and the field stays read-only, so the mouse cannot edit it
        // either.
        QVERIFY(edit->isReadOnly());
    }

    void registryServesLiveTargetsOnly()
    {
        CallerKeys<int> keys;
        int first = 0, second = 0;
        auto owner = std::make_unique<QObject>();
        keys.Register("chiave", owner.get(), [&](const int &value) { first = value; });
        // Deliver reports whether a live writer took the value.
        QVERIFY(keys.Deliver("chiave", 1));
        // Registering the key again replaces the writer.
        keys.Register("chiave", owner.get(), [&](const int &value) { second = value; });
        QVERIFY(keys.Deliver("chiave", 2));
        QCOMPARE(first, 1);
        QCOMPARE(second, 2);
        owner.reset();
        // Once the owner is destroyed its writer is dropped: Deliver returns false and no longer
        // calls it.
        QVERIFY(!keys.Deliver("chiave", 3));
        QCOMPARE(second, 2);
    }
};

QTEST_MAIN(TestDatePicker)
#include "tst_datepicker.moc"
