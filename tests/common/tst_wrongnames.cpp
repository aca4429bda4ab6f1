#include "common/fields/FieldSet.h"
#include "common/print/Report.h"
#include "common/records/RecordLayout.h"
#include "common/scheda/TfrmScheda.h"
#include "tests/support/TestSupport.h"

#include <QProcess>
#include <QWidget>

// A name the code writes and nothing answers to (a typo in an import row, a command, a
// record field, a print's memo) stops the test build at once, naming it; the program
// ignores it. Each wrong use runs in a child process of this test, which must die of it.
namespace {

#define TEST_RECORD(FIELD) FIELD(Cognome, 20) FIELD(Nome, 20)
enum Field : int { TEST_RECORD(CAUSARIA_FIELD_INDEX) FieldCount };
constexpr FieldSpec table[] = {TEST_RECORD(CAUSARIA_FIELD_SPEC)};

const RecordLayout &testLayout()
{
    static const RecordLayout kind(table);
    return kind;
}

const QString ChildVariable = QStringLiteral("CAUSARIA_WRONG_NAME");

// An archive window whose toolbar names a command the family does not know and gives it
// no action of its own.
class TfrmComando : public TfrmScheda
{
public:
    explicit TfrmComando(const QString &command)
    {
        SchedaMember member;
        member.objectName = QStringLiteral("frmComando");
        member.title = QStringLiteral("Prova");
        member.layout = &testLayout();
        member.fileName = QStringLiteral("Prova.dat");
        member.fields = {{.field = "Cognome", .geometry = QRect(16, 30, 200, 24)}};
        member.commands = {{"cmdNuovo"}, {command}};
        build(std::move(member));
    }
};

// Does the wrong use of the row; the test build never comes back from it.
void useWrongName(const QString &use, const QString &name)
{
    QWidget window;
    FieldSet fields(&window);
    fields.add({.field = "Cognome", .geometry = QRect(16, 30, 200, 24)});
    Record record(testLayout());
    if (use == QLatin1String("FieldSet::text"))
        QCOMPARE(fields.text(name), QString());
    else if (use == QLatin1String("FieldSet::setText"))
        fields.setText(name, QStringLiteral("Rossi"));
    else if (use == QLatin1String("FieldSet::focus"))
        fields.focus(name);
    else if (use == QLatin1String("FieldSet::control"))
        QCOMPARE(fields.control(name), nullptr);
    else if (use == QLatin1String("Record::text"))
        QCOMPARE(record.text(QStringView(name)), QString());
    else if (use == QLatin1String("Record::setText"))
        record.setText(QStringView(name), QStringLiteral("Rossi"));
    else if (use == QLatin1String("toolbar command"))
        TfrmComando comando(name);
    else if (use == QLatin1String("ReportTemplate::setMemoText"))
        report::ReportTemplate(QStringLiteral("repProva")).setMemoText(name, QStringLiteral("Rossi"));
    // The program goes on as if the name had found nothing.
    QCOMPARE(fields.text(QStringLiteral("txtCognome")), QString());
    QCOMPARE(record.text(Cognome), QString());
}

} // namespace

class TestWrongNames : public QObject
{
    Q_OBJECT
private slots:
    void stopsTheTestBuildNamingIt_data()
    {
        QTest::addColumn<QString>("use");
        QTest::addColumn<QString>("name");
        QTest::newRow("read") << "FieldSet::text" << "txtNessuno";
        QTest::newRow("write") << "FieldSet::setText" << "txtCognme";
        QTest::newRow("focus") << "FieldSet::focus" << "txtNome";
        QTest::newRow("control") << "FieldSet::control" << "btnNessuno";
        QTest::newRow("record read") << "Record::text" << "Cognme";
        QTest::newRow("record write") << "Record::setText" << "Nomi";
        QTest::newRow("command") << "toolbar command" << "cmdSalav";
        QTest::newRow("print memo") << "ReportTemplate::setMemoText" << "memCognme";
    }

    void stopsTheTestBuildNamingIt()
    {
        QFETCH(QString, use);
        QFETCH(QString, name);
        TestEnvironment env;
#ifdef QT_NO_DEBUG
        useWrongName(use, name);
#else
        if (qEnvironmentVariableIsSet(qPrintable(ChildVariable))) {
            // The child: only its own row runs.
            useWrongName(use, name);
            QFAIL("the test build went on past a wrong name");
        }
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(ChildVariable, QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("stopsTheTestBuildNamingIt:") + QString::fromUtf8(QTest::currentDataTag())});
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromUtf8(child.readAll());
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, qPrintable(output));
        QVERIFY2(output.contains(use + QStringLiteral(": no such name \"") + name + QLatin1Char('"')), qPrintable(output));
#endif
    }
};

QTEST_MAIN(TestWrongNames)
#include "tst_wrongnames.moc"
