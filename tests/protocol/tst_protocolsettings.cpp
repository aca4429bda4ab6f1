#include "protocol/ProtocolSettings.h"

#include "tests/support/TestSupport.h"

#include <QFileInfo>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A socket where the settings file should be: it exists, cannot be opened for reading
// (even by root, who ignores permissions), yet a rename could replace it.
bool makeSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (name.size() >= qsizetype(sizeof address.sun_path)) {
        ::close(fd);
        return false;
    }
    qstrcpy(address.sun_path, name.constData());
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

bool isSocket(const QString &path)
{
    struct stat info{};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

} // namespace

class TestProtocolSettings : public QObject
{
    Q_OBJECT
private slots:
    void valuesAreWrittenTrimmedInTheirSectionsInOrder()
    {
        TestEnvironment env;
        env.writeFile("Causaria.ini", "[protocollo documenti]\nOPERATORE = Rossi\n");
        ProtocolSettings settings;
        QVERIFY(settings.readable());
        QCOMPARE(settings.operatorName(), "Rossi");
        QCOMPARE(settings.office(), QString());
        settings.setOfficeAndOperator("  Segreteria ", "\tBianchi ");
        settings.setNumbering(" 250 ", true);
        QVERIFY(settings.writeBack());
        QCOMPARE(env.readFile("Causaria.ini"),
                 "\xEF\xBB\xBF[protocollo documenti]\nOPERATORE=Bianchi\nUfficio=Segreteria\n\n"
                 "[Numerazione Protocollo]\nInizio=250\nIndicazione Anno Solare=S\xC3\xAC\n\n");
        ProtocolSettings again;
        QCOMPARE(again.startText(), "250");
        QCOMPARE(again.yearFlag(), u"S\u00ec"_qs);
        QCOMPARE(again.office(), "Segreteria");
    }

    // Writing back what could not be read would replace the user's settings with
    // nothing.
    void fileThatCannotBeReadIsNeverWrittenBack()
    {
        TestEnvironment env;
        const QString path = ProtocolSettings::FilePath();
        QVERIFY(makeSocket(path));
        ProtocolSettings settings;
        QVERIFY(!settings.readable());
        QCOMPARE(settings.startText(), QString());
        settings.setOfficeAndOperator("Segreteria", "Rossi");
        QVERIFY(!settings.writeBack());
        QVERIFY(isSocket(path));
    }

    void failedWriteIsReported()
    {
        TestEnvironment env;
        env.writeFile("Causaria.ini", "[Numerazione Protocollo]\nInizio=5\n");
        ProtocolSettings settings;
        settings.setNumbering("7", false);
        {
            FileSizeLimit limit(10);
            QVERIFY(!settings.writeBack());
        }
        QCOMPARE(env.readFile("Causaria.ini"), "[Numerazione Protocollo]\nInizio=5\n");
    }
};

QTEST_GUILESS_MAIN(TestProtocolSettings)
#include "tst_protocolsettings.moc"
