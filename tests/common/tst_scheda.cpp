#include "common/ArchiveFile.h"
#include "common/TfrmScheda.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// A small yearly member with what the client window does not have: Duplicate, a
// pick list, a yes/no box, a chain that does not wrap and its archive named by lblFile.
namespace {

#define TEST_RECORD(FIELD) FIELD(Codice, 10) FIELD(Mese, 10) FIELD(Importo, 15) FIELD(Fatto, 2) FIELD(Nota, 20)
enum Field : int { TEST_RECORD(CAUSARIA_FIELD_INDEX) FieldCount };
constexpr FieldSpec table[] = {TEST_RECORD(CAUSARIA_FIELD_SPEC)};

const RecordLayout &testLayout()
{
    static const RecordLayout kind(table);
    return kind;
}

class TfrmProva : public TfrmScheda
{
public:
    TfrmProva()
    {
        SchedaMember prova;
        prova.objectName = QStringLiteral("frmProva");
        prova.title = QStringLiteral("Prova");
        prova.layout = &testLayout();
        prova.fields = {
            {"Codice", "txtCodice", FieldKind::Plain, "Codice:", QRect(16, 30, 100, 24)},
            {"Mese", "txtMese", FieldKind::PickList, "Mese:", QRect(130, 30, 120, 24), {}, false, 0,
             {"Gennaio", "Febbraio"}},
            {"Importo", "txtImporto", FieldKind::Money, "Importo:", QRect(270, 30, 100, 24), "0,00"},
            {"Fatto", "chkFatto", FieldKind::YesNo, "Fatto", QRect(16, 80, 100, 24)},
            {"Nota", "lblNota", FieldKind::Hidden},
        };
        prova.commands = {{"cmdNuovo"}, {"cmdDuplica"}, {"cmdSalva"}, {"cmdPrimo"}, {"lblPosizione"}, {"cmdUltimo"}};
        prova.checks = {{"txtImporto", QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'importo.")}};
        prova.duplicateClears = {QStringLiteral("txtCodice")};
        prova.recordHeight = 200;
        build(std::move(prova));
    }
};

bool showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace

class TestScheda : public QObject
{
    Q_OBJECT
private slots:
    void yearlyArchiveFollowsLblFileAndDuplicateAppendsACopy()
    {
        TestEnvironment env;
        TfrmProva window;
        QVERIFY(showActive(window));
        window.lblFile->setText(env.path("2024.prv"));
        QCOMPARE(window.windowTitle(), QStringLiteral(" Causaria - Prova"));
        QCOMPARE(window.panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));

        QTest::mouseClick(child<QWidget>(&window, "cmdDuplica"), Qt::LeftButton);
        QCOMPARE(env.messages.lastKind(), MessageKind::Warning);
        QCOMPARE(env.messages.lastText(), QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                                                         "soltanto dopo che questa è stata inserita in archivio."));

        QTest::keyClicks(child<QLineEdit>(&window, "txtCodice"), "A1");
        child<QCheckBox>(&window, "chkFatto")->setChecked(true);
        window.setFieldText("lblNota", "nascosta");
        QTest::mouseClick(child<QWidget>(&window, "cmdSalva"), Qt::LeftButton);
        QCOMPARE(window.lblPosizione->text(), QStringLiteral("1"));
        QTest::mouseClick(child<QWidget>(&window, "cmdDuplica"), Qt::LeftButton);
        QCOMPARE(env.messages.lastKind(), MessageKind::Information);
        QCOMPARE(env.messages.lastText(), QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda "
                                                         "corrente.\n\r\n\rAl termine premere Salva per inserire la "
                                                         "scheda in archivio."));
        QCOMPARE(window.lblPosizione->text(), QString());
        QCOMPARE(child<QLineEdit>(&window, "txtCodice")->text(), QString());
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtCodice"));
        QTest::keyClicks(child<QLineEdit>(&window, "txtCodice"), "A2");
        QTest::mouseClick(child<QWidget>(&window, "cmdSalva"), Qt::LeftButton);
        QCOMPARE(window.lblPosizione->text(), QStringLiteral("2"));

        const ArchiveFile archive(env.path("2024.prv"), testLayout());
        QCOMPARE(archive.count(), std::optional<int>(2));
        const Record copy = *archive.read(2);
        QCOMPARE(copy.text(Codice), QStringLiteral("A2"));
        QCOMPARE(copy.text(Fatto), QStringLiteral("Sì"));
        QCOMPARE(copy.text(Nota), QStringLiteral("nascosta"));
    }

    void flagsMoveOnlyForTheirTwoTexts()
    {
        TestEnvironment env;
        TfrmProva window;
        Record record(testLayout());
        auto *box = child<QCheckBox>(&window, "chkFatto");
        for (const auto &[stored, checked] : {std::pair{"Sì", true}, {"si", true}, {"", true}, {"No", false},
                                              {"SI", false}}) {
            record.setText(Fatto, QString::fromUtf8(stored));
            window.showRecord(record, 1);
            QCOMPARE(box->isChecked(), checked);
        }
    }

    void pickListTakesNoTypingAndForgetsAnUnknownText()
    {
        TestEnvironment env;
        TfrmProva window;
        QVERIFY(showActive(window));
        auto *month = child<QComboBox>(&window, "txtMese");
        month->setFocus();
        QTest::keyClicks(month, "Ma");
        QCOMPARE(month->currentText(), QString());
        month->setCurrentIndex(1);
        QTest::keyClick(month, Qt::Key_Backspace);
        QCOMPARE(month->currentText(), QStringLiteral("Febbrai"));
        QTest::keyClick(month, Qt::Key_Return); // the chain moves on
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtImporto"));
        QCOMPARE(month->currentText(), QString());

        month->setFocus();
        month->setCurrentIndex(0);
        child<QLineEdit>(&window, "txtImporto")->setFocus();
        QCOMPARE(month->currentText(), QStringLiteral("Gennaio"));
        // The last field of a chain that does not wrap keeps the focus on Enter.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtImporto"));
    }

    void aRequiredMoneyFieldEmptiedIsReportedNotFilledIn()
    {
        TestEnvironment env;
        TfrmProva window;
        QVERIFY(showActive(window));
        window.lblFile->setText(env.path("2024.prv"));
        auto *amount = child<QLineEdit>(&window, "txtImporto");
        amount->setFocus();
        amount->end(false);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(amount, Qt::Key_Backspace);
        QTest::mouseClick(child<QWidget>(&window, "cmdSalva"), Qt::LeftButton);
        QCOMPARE(env.messages.lastText(), QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'importo."));
        QCOMPARE(env.readFile("2024.prv").size(), 0);
    }
};

QTEST_MAIN(TestScheda)
#include "tst_scheda.moc"
