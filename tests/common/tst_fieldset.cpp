/*
 * Tests FieldSet, which builds a card's controls from a table of field rows and then reads,
 * writes, blanks and duplicates them by control name. Most tests use Query: a plain window with
 * one row of each kind, a hint callback that collects the hints, and two Enter chains. The tests
 * drive it through keys, mouse clicks, the clipboard and FieldSet calls. The expected texts follow
 * each row's rules: key filters and length limits, leave and new-card rules, duplicate rules, and
 * the caller key a date field passes to the picker.
 */
#include "common/fields/FieldSet.h"
#include "common/platform/Clock.h"
#include "common/platform/Modal.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// A field set made in a plain widget, as a query dialog makes one: no archive window and
// no record behind it.
namespace {

// A window holding one field of each kind, shown and active once built; hints collects every hint
// the field set reports, as control name then text.
struct Query {
    QWidget window;
    QPushButton *btnApri = new QPushButton(QStringLiteral("Apri"), &window);
    FieldSet *fields = nullptr;
    QStringList hints;

    Query()
    {
        btnApri->setObjectName("btnApri");
        fields = new FieldSet(&window, nullptr, [this](QWidget *control, const QString &hint) {
            hints << control->objectName() + ": " + hint;
        });
        // Anno takes digits, at most 4, with 2024 on a new card, 2025 on a duplicate and 1 when
        // left empty. Mese's caption makes a label. Dal fills with today and opens the picker
        // under dataquery. Giorno keeps its text on a new card and lets only digit keys through.
        fields->add({
            {.field = "Anno", .kind = FieldKind::Digits, .geometry = QRect(10, 30, 60, 24), .onNew = "2024",
             .maxLength = 4, .onDuplicate = {DuplicateRule::Text, "2025"},
             .onLeave = [](const QString &text) { return text.isEmpty() ? QStringLiteral("1") : text; }},
            {.field = "Mese", .kind = FieldKind::PickList, .caption = "Mese:", .geometry = QRect(80, 30, 120, 24),
             .choices = {"Gennaio", "Febbraio"}, .onDuplicate = {DuplicateRule::Empty}},
            {.field = "Dal", .kind = FieldKind::Date, .geometry = QRect(210, 30, 100, 24), .todayOnNew = true,
             .callerKey = "dataquery", .onDuplicate = {DuplicateRule::Today}},
            {.field = "Giorno", .kind = FieldKind::PickList, .geometry = QRect(320, 30, 60, 24),
             .choices = {"01", "02"}, .keptOnNew = true,
             .keyPasses = [](const QKeyEvent &key) { return key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9; }},
            {.field = "Chiusa", .control = "chkChiusa", .kind = FieldKind::YesNo, .caption = "Chiusa",
             .geometry = QRect(10, 70, 100, 24), .hint = "Spunta questa casella."},
            {.field = "Tipologia", .control = "panTipo", .kind = FieldKind::Radio, .geometry = QRect(120, 70, 150, 72),
             .choices = {"In entrata", "In uscita", "Interna"},
             .choiceControls = {"optEntrata", "optUscita", "optInterna"}},
            {.field = "Aperto", .control = "lblAperto", .kind = FieldKind::Label, .geometry = QRect(280, 70, 60, 24)},
        });
        // Enter in txtAnno goes to txtMese, in txtMese to btnApri, and in txtGiorno to txtAnno.
        fields->wireEnterChains({{"txtAnno", "txtMese", "btnApri"}, {"txtGiorno", "txtAnno"}});
        window.show();
        window.activateWindow();
        // A QVERIFY in a constructor only returns from it, so a window that never becomes active
        // fails the test but still yields a Query.
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    QString focused() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
};

} // namespace

class TestFieldSet : public QObject
{
    Q_OBJECT
private slots:
    void madeFromTheTableWithDefaultNames()
    {
        TestEnvironment env;
        Query query;
        // Rows without a control name get txt followed by the field name.
        QCOMPARE(query.fields->controlNames(),
                 QStringList({"txtAnno", "txtMese", "txtDal", "txtGiorno", "chkChiusa", "panTipo", "lblAperto"}));
        QVERIFY(child<QLabel>(&query.window, "lblMese"));
        QVERIFY(!query.window.findChild<QLabel *>("lblAnno")); // no caption given, none made
        QVERIFY(child<QWidget>(&query.window, "effDal"));
        QCOMPARE(query.fields->firstField(), QStringLiteral("txtAnno"));
        // The date field gets a picker hint although its row gives none. Only rows with hints are
        // reported, in table order.
        QCOMPARE(query.hints, QStringList({"txtDal: Fai clic su questo campo e premi un tasto qualsiasi per importare "
                                           "una data dal calendario.",
                                           "chkChiusa: Spunta questa casella."}));
        // A yes/no field reads as its flag, never as its caption.
        QCOMPARE(query.fields->text("chkChiusa"), QStringLiteral("No"));
        query.fields->setText("chkChiusa", "Sì");
        QCOMPARE(query.fields->text("chkChiusa"), QStringLiteral("Sì"));
        // Setting the caption's text does not turn the flag back to No.
        query.fields->setText("chkChiusa", "Chiusa");
        QCOMPARE(query.fields->text("chkChiusa"), QStringLiteral("Sì"));
        query.fields->setText("lblAperto", "2026");
        // A label row is written and read like any other field.
        QVERIFY(child<QLabel>(&query.window, "lblAperto")->isVisible());
        QCOMPARE(query.fields->text("lblAperto"), QStringLiteral("2026"));
    }

    void radioChoiceReadsItsCheckedItemAndMovesOnlyForAnItemsExactText()
    {
        TestEnvironment env;
        Query query;
        FieldSet &fields = *query.fields;
        auto *uscita = child<QRadioButton>(&query.window, "optUscita");
        QCOMPARE(uscita->text(), QStringLiteral("In uscita"));
        QCOMPARE(fields.text("panTipo"), QString());
        QTest::mouseClick(uscita, Qt::LeftButton);
        QCOMPARE(fields.text("panTipo"), QStringLiteral("In uscita"));
        fields.setText("panTipo", "Interna");
        QVERIFY(!uscita->isChecked());
        QCOMPARE(fields.text("panTipo"), QStringLiteral("Interna"));
        // Any text other than an item's exact text, the empty one included, leaves the checked
        // button as it was.
        for (const char *other : {"interna", "In Entrata", "", "Interna "}) {
            fields.setText("panTipo", other);
            QCOMPARE(fields.text("panTipo"), QStringLiteral("Interna"));
        }
        // Blanking unchecks every button, so the choice reads empty again.
        fields.blank();
        QCOMPARE(fields.text("panTipo"), QString());
        for (QRadioButton *button : query.window.findChildren<QRadioButton *>())
            QVERIFY(!button->isChecked());
    }

    // A required choice sends the focus to it: to the checked button, or the first when none
    // is, never to the panel, which takes no keys; another field's highlight goes out.
    void focusOnARadioChoiceGoesToItsButton()
    {
        TestEnvironment env;
        Query query;
        FieldSet &fields = *query.fields;
        fields.focus("txtMese");
        // Focusing a field shows its eff highlight.
        QVERIFY(child<QWidget>(&query.window, "effMese")->isVisible());
        fields.focus("panTipo");
        QCOMPARE(query.focused(), QStringLiteral("optEntrata"));
        QVERIFY(!child<QWidget>(&query.window, "effMese")->isVisible());
        fields.setText("panTipo", "Interna");
        fields.focus("panTipo");
        QCOMPARE(query.focused(), QStringLiteral("optInterna"));
    }

    // The card may draw a choice's panel with its pictures first: the buttons then stand
    // in that panel, where the row places them.
    void radioChoiceTakesThePanelTheCardDrew()
    {
        TestEnvironment env;
        QWidget window;
        auto *drawn = new QWidget(&window);
        drawn->setObjectName("panTipo");
        drawn->setGeometry(10, 10, 250, 150);
        auto *title = new QLabel("Tipologia", drawn);
        FieldSet fields(&window);
        fields.add({.field = "Tipologia", .control = "panTipo", .kind = FieldKind::Radio,
                    .geometry = QRect(100, 30, 140, 90), .choices = {"In entrata", "In uscita"},
                    .choiceControls = {"optEntrata", "optUscita"}});
        // No second panel is made under the same name.
        QCOMPARE(window.findChildren<QWidget *>("panTipo").size(), 1);
        QCOMPARE(fields.control("panTipo"), drawn);
        auto *uscita = child<QRadioButton>(&window, "optUscita");
        QCOMPARE(uscita->parentWidget(), drawn);
        // The two choices split the row's 90-pixel height into 45 each, so the second button sits
        // at 30 + 45 = 75 in the panel.
        QCOMPARE(uscita->geometry(), QRect(100, 75, 140, 45));
        uscita->setChecked(true);
        QCOMPARE(fields.text("panTipo"), QStringLiteral("In uscita"));
        fields.blank();
        QCOMPARE(fields.text("panTipo"), QString());
        // The panel's own title survives blanking.
        QCOMPARE(title->parentWidget(), drawn);
    }

    // Only digits get in, by keyboard or paste, up to the limit; a longer text put there
    // (a record, a settings file) is neither cut nor locked.
    void digitsFieldKeepsALongerTextAndRefusesPastedNonDigits()
    {
        TestEnvironment env;
        Query query;
        auto *year = child<QLineEdit>(&query.window, "txtAnno");
        query.fields->setText("txtAnno", "12,345");
        // A stored text is shown as given, comma and extra length included.
        QCOMPARE(year->text(), QStringLiteral("12,345"));
        year->setFocus();
        year->setCursorPosition(3);
        QTest::keyClick(year, Qt::Key_Backspace);
        // Backspace before the comma removes it, leaving five digits, one over the limit.
        QCOMPARE(year->text(), QStringLiteral("12345"));
        QTest::keyClick(year, Qt::Key_9);
        // At the limit a typed digit is refused, though the longer text is not cut.
        QCOMPARE(year->text(), QStringLiteral("12345"));
        year->clear();
        QApplication::clipboard()->setText("20x");
        year->paste();
        // A paste holding any non-digit is refused whole, not filtered.
        QCOMPARE(year->text(), QString());
        QApplication::clipboard()->setText("2026");
        year->paste();
        QCOMPARE(year->text(), QStringLiteral("2026"));
    }

    // A paste longer than the room left keeps what fits from the caret and drops the rest,
    // as a maximum length does; a text put there from elsewhere is shown whole and never
    // cut, and a digits field still refuses a paste with anything but digits.
    void pasteKeepsWhatFits_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("from"); // the caret, or the start of the selection
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("caret");
        // Plain: 10 characters; digits: 5; money: 6.
        QTest::newRow("plain, empty") << "txtNome" << "" << 0 << 0 << "abcdefghijklm" << "abcdefghij" << 10;
        // Eight of the ten places are used, so only xy of xyz goes in and the caret ends at 10.
        QTest::newRow("plain, at the end") << "txtNome" << "abcdefgh" << 8 << 0 << "xyz" << "abcdefghxy" << 10;
        QTest::newRow("plain, before the caret") << "txtNome" << "abcdefgh" << 2 << 0 << "XYZ" << "abXYcdefgh" << 4;
        // The selection frees three places: VWX replaces cde, and the caret stops after X, at 5.
        QTest::newRow("plain, over a selection") << "txtNome" << "abcdefghij" << 2 << 3 << "VWXYZ" << "abVWXfghij" << 5;
        QTest::newRow("plain, full") << "txtNome" << "abcdefghij" << 4 << 0 << "x" << "abcdefghij" << 4;
        // The text is already past the limit, so nothing is added and it stays whole.
        QTest::newRow("plain, stored longer") << "txtNome" << "abcdefghijkl" << 12 << 0 << "x" << "abcdefghijkl" << 12;
        QTest::newRow("digits, empty") << "txtNumero" << "" << 0 << 0 << "1234567" << "12345" << 5;
        // There is room for three: 345 goes in at the caret after the 1, giving 13452 with the
        // caret at 4.
        QTest::newRow("digits, before the caret") << "txtNumero" << "12" << 1 << 0 << "3456" << "13452" << 4;
        QTest::newRow("digits, a non-digit") << "txtNumero" << "12" << 2 << 0 << "3a4" << "12" << 2;
        QTest::newRow("digits, full") << "txtNumero" << "12345" << 5 << 0 << "6" << "12345" << 5;
        QTest::newRow("digits, stored with a non-digit") << "txtNumero" << "1a" << 2 << 0 << "b" << "1a" << 2;
        QTest::newRow("digits, stored longer") << "txtNumero" << "1234567" << 3 << 0 << "8" << "1234567" << 3;
        QTest::newRow("money, at the end") << "txtImporto" << "12,5" << 4 << 0 << "0000" << "12,500" << 6;
        // Selecting all four characters frees the whole limit of 6, so 123456 stays and the rest,
        // comma included, is dropped.
        QTest::newRow("money, over a selection") << "txtImporto" << "0,00" << 0 << 4 << "1234567,5" << "123456" << 6;
        QTest::newRow("money, full") << "txtImporto" << "100,00" << 6 << 0 << "5" << "100,00" << 6;
        QTest::newRow("money, stored longer") << "txtImporto" << "12345,6789" << 10 << 0 << "1" << "12345,6789" << 10;
    }
    void pasteKeepsWhatFits()
    {
        QFETCH(QString, control);
        QFETCH(QString, stored);
        QFETCH(int, from);
        QFETCH(int, selected);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(int, caret);
        TestEnvironment env;
        QWidget window;
        FieldSet fields(&window);
        // The Nome row gives no kind, so it is the plain field.
        fields.add({
            {.field = "Nome", .geometry = QRect(10, 10, 200, 24), .maxLength = 10},
            {.field = "Numero", .kind = FieldKind::Digits, .geometry = QRect(10, 40, 200, 24), .maxLength = 5},
            {.field = "Importo", .kind = FieldKind::Money, .geometry = QRect(10, 70, 200, 24), .maxLength = 6},
        });
        auto *field = child<QLineEdit>(&window, qPrintable(control));
        fields.setText(control, stored);
        QCOMPARE(field->text(), stored);
        if (selected > 0)
            field->setSelection(from, selected);
        else
            field->setCursorPosition(from);
        QApplication::clipboard()->setText(pasted);
        field->paste(); // the context menu's Paste
        QCOMPARE(field->text(), shown);
        QCOMPARE(field->cursorPosition(), caret);
    }

    void digitsFieldTakesDigitsUpToItsLimitAndEnterFollowsTheChains()
    {
        TestEnvironment env;
        Query query;
        auto *year = child<QLineEdit>(&query.window, "txtAnno");
        year->setFocus();
        // Letters, blanks and signs are dropped, and the 7 finds the field full: 2026.
        QTest::keyClicks(year, "2a0 2-6x7");
        QCOMPARE(year->text(), QStringLiteral("2026"));
        // Tab leaves the focus in the field.
        QTest::keyClick(year, Qt::Key_Tab);
        QCOMPARE(query.focused(), QStringLiteral("txtAnno"));
        QTest::keyClick(year, Qt::Key_Backspace);
        QTest::keyClick(year, Qt::Key_Left);
        QTest::keyClick(year, Qt::Key_1);
        // Backspace leaves 202, Left puts the caret before its last 2, and the 1 goes there: 2012.
        QCOMPARE(year->text(), QStringLiteral("2012"));
        QTest::keyClick(year, Qt::Key_Return);
        QCOMPARE(query.focused(), QStringLiteral("txtMese"));
        // Its own leaving rule runs when it is left, and only then.
        year->clear();
        QCOMPARE(year->text(), QString());
        year->setFocus();
        child<QWidget>(&query.window, "txtMese")->setFocus();
        // Left empty, Anno takes 1 from its leaving rule.
        QCOMPARE(year->text(), QStringLiteral("1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter); // the keypad's Enter too
        QCOMPARE(query.focused(), QStringLiteral("btnApri"));
        // A chain may end where another begins; a field in no chain keeps the focus.
        child<QWidget>(&query.window, "txtGiorno")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(query.focused(), QStringLiteral("txtAnno"));
    }

    void pickListsTakeTheirOwnKeysAndForgetAnUnknownTextWhenLeft()
    {
        TestEnvironment env;
        Query query;
        auto *month = child<QComboBox>(&query.window, "txtMese");
        month->setFocus();
        QTest::keyClicks(month, "Ge1");
        // None of G, e or 1 is let in, so the list's text stays empty.
        QCOMPARE(month->currentText(), QString());
        month->setCurrentIndex(1);
        QTest::keyClick(month, Qt::Key_Backspace);
        // An item's text can still be edited, here by Backspace.
        QCOMPARE(month->currentText(), QStringLiteral("Febbrai"));
        child<QWidget>(&query.window, "txtAnno")->setFocus();
        // Leaving with a text that is no item empties the list.
        QCOMPARE(month->currentText(), QString());
        month->setFocus();
        month->setCurrentIndex(0);
        child<QWidget>(&query.window, "txtAnno")->setFocus();
        // A real item survives leaving.
        QCOMPARE(query.fields->text("txtMese"), QStringLiteral("Gennaio"));

        // A pick list with a key rule of its own takes digits and nothing else.
        auto *day = child<QComboBox>(&query.window, "txtGiorno");
        day->setFocus();
        QTest::keyClicks(day, "0a2");
        QCOMPARE(day->currentText(), QStringLiteral("02"));
        QTest::keyClick(day, Qt::Key_Backspace);
        // Backspace fails the digits-only rule, so it is refused too.
        QCOMPARE(day->currentText(), QStringLiteral("02"));
    }

    void dateFieldEmptiesOnBackspaceAndAsksThePickerOnAnyOtherKey()
    {
        TestEnvironment env;
        FixClock(QDateTime(QDate(2024, 5, 10), QTime(9, 0)));
        Query query;
        query.fields->blank();
        auto *date = child<QLineEdit>(&query.window, "txtDal");
        // A blank card fills the date with today's date from the fixed clock.
        QCOMPARE(date->text(), QStringLiteral("10/05/2024"));
        QStringList keys;
        SetModalDriverForTests([&](QDialog &picker) {
            keys << child<QLabel>(&picker, "lblMemory")->text();
            child<QPushButton>(&picker, "btnImportaData")->click();
        });
        date->setFocus();
        QTest::keyClick(date, Qt::Key_Delete);
        QCOMPARE(date->text(), QString());
        QTest::keyClick(date, Qt::Key_Control);
        // A bare Control opens no picker.
        QCOMPARE(keys, QStringList());
        QTest::keyClick(date, Qt::Key_Return);
        QCOMPARE(keys, QStringList({"dataquery"}));
        // Return opens the picker under the row's caller key. The imported day is today, and the
        // focus stays in the date field.
        QCOMPARE(date->text(), QStringLiteral("10/05/2024"));
        QCOMPARE(query.focused(), QStringLiteral("txtDal"));
    }

    void newCardAndDuplicateFollowEachFieldsRule()
    {
        TestEnvironment env;
        FixClock(QDateTime(QDate(2024, 5, 10), QTime(9, 0)));
        Query query;
        FieldSet &fields = *query.fields;
        fields.setText("txtAnno", "1999");
        child<QComboBox>(&query.window, "txtMese")->setCurrentIndex(1);
        fields.setText("txtDal", "01/01/2000");
        child<QComboBox>(&query.window, "txtGiorno")->setCurrentIndex(1);
        fields.setText("chkChiusa", "Sì");

        fields.duplicate();
        // Each duplicate rule applies: Anno gets its text 2025, Mese is emptied and Dal gets
        // today.
        QCOMPARE(fields.text("txtAnno"), QStringLiteral("2025"));
        QCOMPARE(fields.text("txtMese"), QString());
        QCOMPARE(fields.text("txtDal"), QStringLiteral("10/05/2024"));
        auto *day = child<QComboBox>(&query.window, "txtGiorno");
        QCOMPARE(day->currentText(), QStringLiteral("02")); // kept, without its pick
        QCOMPARE(day->currentIndex(), -1);
        // Chiusa has no duplicate rule and keeps its flag.
        QCOMPARE(fields.text("chkChiusa"), QStringLiteral("Sì"));

        fields.blank();
        // A blank card applies the new-card rules: 2024, today, Giorno kept, and the flag back to
        // No.
        QCOMPARE(fields.text("txtAnno"), QStringLiteral("2024"));
        QCOMPARE(fields.text("txtDal"), QStringLiteral("10/05/2024"));
        QCOMPARE(fields.text("txtGiorno"), QStringLiteral("02")); // a blank card keeps it
        QCOMPARE(fields.text("chkChiusa"), QStringLiteral("No"));
    }
};

QTEST_MAIN(TestFieldSet)
#include "tst_fieldset.moc"
