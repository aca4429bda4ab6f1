#include "common/widgets/ClickableLabel.h"
#include "common/fields/FileField.h"
#include "common/platform/Modal.h"
#include "common/fields/TfrmAllegaCartella.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {
// Order matters: entry 2k is slot k+1's path and entry 2k+1 its description, and both standIn and
// labelTexts index by this list.
const QStringList labelNames = {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"};

// Stands in for an archive window: the six hidden labels of the shown record's slots.
std::unique_ptr<QWidget> standIn(const QString &key, const QStringList &texts)
{
    auto window = std::make_unique<QWidget>();
    for (int i = 0; i < labelNames.size(); ++i) {
        // texts.value(i) yields an empty string past the end of texts, so a shorter list leaves
        // the trailing labels empty.
        auto *label = new QLabel(texts.value(i), window.get());
        label->setObjectName(labelNames[i]);
        label->hide();
    }
    // Registering under the key is what lets Run find these labels; an unmatched key reaches no
    // window (see unknownKeyWritesNothingAndStaysOpen).
    TfrmAllegaCartella::RegisterLabels(key, window.get());
    return window;
}

// Reads the labels back in labelNames order, so the result compares slot by slot with `stored`.
QStringList labelTexts(QWidget *window)
{
    QStringList texts;
    for (const QString &name : labelNames)
        texts << child<QLabel>(window, name)->text();
    return texts;
}

// "/" plus 250 letters gives 251 characters, one more than storedLongest's 250, which browse still
// accepts.
const QString storedTooLong = "/" + QString(250, QLatin1Char('a'));
const QString storedLongest = "/" + QString(249, QLatin1Char('a'));
// The only warning browse expects when a chosen path is rejected.
const QString pathWarning =
    QStringLiteral("Attenzione: il percorso del file selezionato è troppo lungo o contiene caratteri non ammessi.");
} // namespace

// `stored` pads values with blanks and a tab and leaves slot 2's path empty, so presetting can be
// checked for trimming and for a disabled Apri button.
class TestAttachments : public QObject
{
    Q_OBJECT

    const QStringList stored = {"  /doc/uno.pdf ", " Mandato ", "", "Senza file", "/doc/tre.odt", "\t"};
    // Two windows under different keys with the same texts, so a test can check that applying to
    // one leaves the other untouched.
    std::unique_ptr<QWidget> clients, cases;

private slots:
    void init()
    {
        clients = standIn("anagrafica", stored);
        cases = standIn("pratiche", stored);
    }

    void cleanup()
    {
        clients.reset();
        cases.reset();
    }

    // Preset trims each label ("  /doc/uno.pdf " becomes "/doc/uno.pdf", "\t" becomes ""), and
    // Apri is enabled only where a path exists (slot 2 is empty, so false). Typing "  e ricevuta "
    // after "Senza file" and applying stores "Senza file  e ricevuta": the trailing blank is
    // trimmed and the inner ones are kept, only in the "anagrafica" window.
    void presetsFromAndAppliesToTheKeysLabels()
    {
        TestEnvironment env;
        QStringList shown;
        QList<bool> apri;
        bool closed = false;
        // The driver runs while the modal dialog is shown, before Run returns; everything it
        // records is checked afterwards.
        SetModalDriverForTests([&](QDialog &dialog) {
            for (const char *name : {"txtFile01", "txtDesc01", "txtFile02", "txtDesc02", "txtFile03", "txtDesc03"})
                shown << child<QLineEdit>(&dialog, name)->text();
            for (const char *name : {"btnApri01", "btnApri02", "btnApri03"})
                apri << child<QPushButton>(&dialog, name)->isEnabled();
            QLineEdit *description = child<QLineEdit>(&dialog, "txtDesc02");
            description->setFocus();
            QTest::keyClicks(description, "  e ricevuta ");
            QTest::keyClick(description, Qt::Key_Return); // no special meaning
            QVERIFY(dialog.isVisible());
            child<QPushButton>(&dialog, "btnApplica")->click();
            // Taken inside the driver, the only place where the dialog is still reachable.
            closed = !dialog.isVisible();
        });
        // The key is trimmed before it is compared.
        TfrmAllegaCartella::Run(clients.get(), " anagrafica\t");

        QCOMPARE(shown, QStringList({"/doc/uno.pdf", "Mandato", "", "Senza file", "/doc/tre.odt", ""}));
        QCOMPARE(apri, QList<bool>({true, false, true}));
        QVERIFY(closed);
        QCOMPARE(labelTexts(clients.get()),
                 QStringList({"/doc/uno.pdf", "Mandato", "", "Senza file  e ricevuta", "/doc/tre.odt", ""}));
        QCOMPARE(labelTexts(cases.get()), stored);
    }

    // A browse, a cleared path and an edited description are all dropped by Annulla: the labels
    // keep `stored`.
    void annullaWritesNothing()
    {
        TestEnvironment env;
        env.chosenFiles << "/altro/file.pdf";
        SetModalDriverForTests([](QDialog &dialog) {
            child<QPushButton>(&dialog, "btnSfoglia03")->click();
            // Emits the signal directly rather than sending a mouse click.
            child<ClickableLabel>(&dialog, "imgCancella01")->clicked();
            child<QLineEdit>(&dialog, "txtDesc01")->setText("cambiata");
            child<QPushButton>(&dialog, "btnAnnulla")->click();
            QVERIFY(!dialog.isVisible());
        });
        TfrmAllegaCartella::Run(cases.get(), "pratiche");
        QCOMPARE(labelTexts(cases.get()), stored);
    }

    // Keys that differ in case, differ by a letter, belong to another field, or are empty match no
    // registered window.
    void unknownKeyWritesNothingAndStaysOpen_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("capital") << "Anagrafica";
        QTest::newRow("other word") << "anagrafiche";
        QTest::newRow("date key") << "dataric";
        QTest::newRow("empty") << "";
    }

    // With an unmatched key, Applica leaves the dialog open and writes to neither window; Annulla
    // then closes it so that Run returns.
    void unknownKeyWritesNothingAndStaysOpen()
    {
        QFETCH(QString, key);
        TestEnvironment env;
        bool openAfterApplica = false;
        SetModalDriverForTests([&](QDialog &dialog) {
            child<QLineEdit>(&dialog, "txtDesc03")->setText("nuova");
            child<QPushButton>(&dialog, "btnApplica")->click();
            openAfterApplica = dialog.isVisible();
            child<QPushButton>(&dialog, "btnAnnulla")->click();
        });
        TfrmAllegaCartella::Run(clients.get(), key);
        QVERIFY(openAfterApplica);
        QCOMPARE(labelTexts(clients.get()), stored);
        QCOMPARE(labelTexts(cases.get()), stored);
    }

    // The clear picture of slot 1 empties only that slot's path: the description stays, Apri is
    // disabled and slot 3 is untouched.
    void clearPictureEmptiesThePathOnly()
    {
        TestEnvironment env;
        TfrmAllegaCartella dialog(nullptr);
        dialog.Preset(ReadAttachmentLabels(clients.get()));
        dialog.show();
        QTest::mouseClick(child<ClickableLabel>(&dialog, "imgCancella01"), Qt::LeftButton);
        QCOMPARE(dialog.txtFile[0]->text(), QString());
        QCOMPARE(dialog.txtDesc[0]->text(), QStringLiteral("Mandato"));
        QVERIFY(!child<QPushButton>(&dialog, "btnApri01")->isEnabled());
        QCOMPARE(dialog.txtFile[2]->text(), QStringLiteral("/doc/tre.odt"));
    }

    // Apri follows the trimmed path: a blank-only path disables it, and the opened path loses its
    // outer blanks but keeps its inner ones.
    void apriOpensTheTrimmedPath()
    {
        TestEnvironment env;
        TfrmAllegaCartella dialog(nullptr);
        dialog.show();
        auto *apri = child<QPushButton>(&dialog, "btnApri02");
        dialog.txtFile[1]->setText("   ");
        QVERIFY(!apri->isEnabled());
        dialog.txtFile[1]->setText(" /doc/atto di citazione.pdf  ");
        QVERIFY(apri->isEnabled());
        QTest::mouseClick(apri, Qt::LeftButton);
        QCOMPARE(env.opened, QStringList({"/doc/atto di citazione.pdf"}));
    }

    // Typing, Backspace and Delete leave the dialog's path unchanged and open no file dialog,
    // unlike a FileField built WithKeys.
    void attachmentPathIgnoresTyping()
    {
        TestEnvironment env;
        TfrmAllegaCartella dialog(nullptr);
        dialog.Preset(ReadAttachmentLabels(clients.get()));
        dialog.show();
        QTest::keyClicks(dialog.txtFile[0], "x");
        QTest::keyClick(dialog.txtFile[0], Qt::Key_Backspace);
        QTest::keyClick(dialog.txtFile[0], Qt::Key_Delete);
        QCOMPARE(dialog.txtFile[0]->text(), QStringLiteral("/doc/uno.pdf"));
        QVERIFY(env.fileDialogs.isEmpty());
    }

    // Each row gives the file the browse dialog returns, the path expected afterwards and whether
    // a warning appears. Up to 250 characters and the letters of the Windows-1252 row are
    // accepted. An empty choice keeps the old path silently, while 251 characters, Cyrillic or
    // Polish letters keep it and warn.
    void browse_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("warned");
        QTest::newRow("confirmed") << "/home/studio/atto.pdf" << "/home/studio/atto.pdf" << false;
        QTest::newRow("no extension") << "/home/studio/LEGGIMI" << "/home/studio/LEGGIMI" << false;
        QTest::newRow("Windows-1252 letters") << "/home/studio/Parcella n° 3 – €.pdf"
                                              << "/home/studio/Parcella n° 3 – €.pdf" << false;
        QTest::newRow("250 bytes") << storedLongest << storedLongest << false;
        QTest::newRow("cancelled") << "" << "/doc/vecchio.pdf" << false;
        QTest::newRow("251 bytes") << storedTooLong << "/doc/vecchio.pdf" << true;
        QTest::newRow("Cyrillic") << "/home/studio/договор.pdf" << "/doc/vecchio.pdf" << true;
        QTest::newRow("Polish") << "/home/studio/Łódź.pdf" << "/doc/vecchio.pdf" << true;
    }

    void browse()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, path);
        QFETCH(bool, warned);
        TestEnvironment env;
        env.chosenFiles << chosen;
        TfrmAllegaCartella dialog(nullptr);
        dialog.show();
        dialog.txtFile[2]->setText("/doc/vecchio.pdf");
        QTest::mouseClick(child<QPushButton>(&dialog, "btnSfoglia03"), Qt::LeftButton);
        // Each file dialog is recorded as its caption and filter joined by "|".
        QCOMPARE(env.fileDialogs, QStringList({"Selezionare il file da allegare:|Tutti i file (*)"}));
        QCOMPARE(dialog.txtFile[2]->text(), path);
        QCOMPARE(env.messages.shown.size(), warned ? 1 : 0);
        if (warned) {
            QCOMPARE(env.messages.lastKind(), MessageKind::Warning);
            QCOMPARE(env.messages.lastText(), pathWarning);
        }
    }

    // Backspace and Delete clear the field without browsing; a letter, Return and Space browse and
    // take the chosen file; a bare Shift and Tab change nothing.
    void fileFieldKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("browses");
        QTest::addColumn<QString>("text");
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << false << "";
        QTest::newRow("Delete") << int(Qt::Key_Delete) << false << "";
        QTest::newRow("letter") << int(Qt::Key_F) << true << "/nuovo.pdf";
        QTest::newRow("Return") << int(Qt::Key_Return) << true << "/nuovo.pdf";
        QTest::newRow("Space") << int(Qt::Key_Space) << true << "/nuovo.pdf";
        QTest::newRow("bare Shift") << int(Qt::Key_Shift) << false << "/vecchio.pdf";
        QTest::newRow("Tab") << int(Qt::Key_Tab) << false << "/vecchio.pdf";
    }

    void fileFieldKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, browses);
        QFETCH(QString, text);
        TestEnvironment env;
        env.chosenFiles << "/nuovo.pdf";
        // The tariff, service and protocol windows' document field.
        QWidget window;
        auto *txtCopia = new QLineEdit("/vecchio.pdf", &window);
        auto *btnSfoglia = new QPushButton("Sfoglia...", &window);
        auto *btnApri = new QPushButton("Apri", &window);
        auto *imgCancella01 = new ClickableLabel(&window);
        // KeyRules::WithKeys is the mode whose key handling the rows check.
        new FileField(txtCopia, btnSfoglia, btnApri, imgCancella01, FileField::KeyRules::WithKeys);
        window.show();
        QVERIFY(btnApri->isEnabled());

        QTest::keyClick(txtCopia, Qt::Key(key));
        QCOMPARE(env.fileDialogs.size(), browses ? 1 : 0);
        QCOMPARE(txtCopia->text(), text);
        // Apri is enabled exactly when the field ends up non-empty.
        QCOMPARE(btnApri->isEnabled(), !text.isEmpty());
    }
};

QTEST_MAIN(TestAttachments)
#include "tst_attachments.moc"
