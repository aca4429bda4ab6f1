#include "clients/SchedaCliente.h"
#include "common/records/ArchiveFile.h"
#include "common/platform/Modal.h"
#include "common/platform/ProgramFolder.h"
#include "common/lists/TfrmElenco.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace SchedaCliente;

namespace {

void Append(const TestEnvironment &env, const QString &cognome, const QString &acquisto)
{
    Record record(Layout());
    record.setText(Cognome, cognome);
    record.setText(Acquisto, acquisto);
    QVERIFY(ArchiveFile(env.path("Clienti.pro"), Layout()).append(record));
}

// A list of the clients paying by instalments, as a list member would be.
ElencoMember InstalmentList(QList<FoundRecord> &loaded)
{
    return {
        .result = {
            .objectName = QStringLiteral("frmProva"),
            .caption = QStringLiteral(" Prova"),
            .layout = &Layout(),
            .archivePath = [] { return ProgramFolder() + QStringLiteral("Clienti.pro"); },
            .columns = {{QString(), {Cognome}, 10}, {QStringLiteral("| "), {Acquisto}}},
            .printTitle = QStringLiteral("Prova"),
        },
        .condition = [](const RecordView &record) { return !record.text(Acquisto).isEmpty(); },
        .load = [&loaded](const FoundRecord &found) { loaded.append(found); },
    };
}

} // namespace

class TestElenco : public QObject
{
    Q_OBJECT
private slots:
    void fillsWhenShownAndLoadsTheLastEqualRecord()
    {
        TestEnvironment env;
        Append(env, "Rossi", "auto");
        Append(env, "Bianchi", "");
        Append(env, "Abate", "casa");
        Append(env, "Rossi", "auto"); // same line as the first, after it
        QList<FoundRecord> loaded;
        TfrmElenco window(nullptr, InstalmentList(loaded));
        QStringList shown;
        SetModalDriverForTests([&](QDialog &dialog) {
            QApplication::setActiveWindow(&dialog);
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            auto *list = child<QListWidget>(&dialog, "lstRecords");
            for (int i = 0; i < list->count(); ++i)
                shown.append(list->item(i)->text());
            QVERIFY(!dialog.findChild<QLabel *>("lblTrovate"));
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, "txtTrova"));
            const QPoint at = list->visualItemRect(list->item(2)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            QVERIFY(!dialog.isVisible());
            QCOMPARE(list->count(), 0);
        });
        ExecModal(window);
        SetModalDriverForTests({});
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown.first(), QStringLiteral("Abate     | casa"));
        QCOMPARE(shown.at(2), QStringLiteral("Rossi     | auto"));
        // Whichever of the two equal lines was clicked, the later record stays.
        QCOMPARE(loaded.size(), 2);
        QCOMPARE(loaded.last().position, 4);
        QCOMPARE(loaded.last().record.text(Cognome), QStringLiteral("Rossi"));
    }
};

QTEST_MAIN(TestElenco)
#include "tst_elenco.moc"
