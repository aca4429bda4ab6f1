#include "clients/SchedaCliente.h"
#include "common/records/ArchiveFile.h"
#include "services/SchedaServizio.h"
#include "tests/support/CutShortArchive.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <QElapsedTimer>

#include <csignal>
#include <future>

#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Another copy of the program working on the same file: holds it with the given lock
// until destroyed.
class OtherCopy
{
public:
    OtherCopy(const QString &path, int lock) : file(path)
    {
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(::flock(file.handle(), lock | LOCK_NB), 0);
    }
    void letGo() { file.close(); }

private:
    QFile file;
};

// A small record kind keeps the fixtures readable: 3 + 6 = 9 bytes.
constexpr FieldSpec TinyTable[] = {{"Codice", 2}, {"Nome", 5}};
const RecordLayout &Tiny()
{
    static const RecordLayout layout(TinyTable);
    return layout;
}

QByteArray TinyBytes(const char *code, const char *name)
{
    Record record(Tiny());
    record.setText(0, QString::fromLatin1(code));
    record.setText(1, QString::fromLatin1(name));
    return record.bytes();
}

Record TinyRecord(const char *code, const char *name)
{
    return Record::fromBytes(Tiny(), TinyBytes(code, name));
}

QStringList ScanCodes(const ArchiveFile &archive, bool *ok = nullptr)
{
    QStringList seen;
    const bool done = archive.scan([&seen](int position, const RecordView &view) {
        seen << QString::number(position) + QLatin1Char(':') + view.text(0);
        return ArchiveFile::Step::Next;
    });
    if (ok)
        *ok = done;
    return seen;
}

// How a child process ended: its exit code, or minus the signal that ended it.
int Ended(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? -WTERMSIG(status) : -1000;
}

// Runs write in a child process that starts with SIGXFSZ at its default disposition, as
// a program started from a shell does, then (when started) makes the program's start-up
// call, and can grow no file beyond limit bytes. The child's exit code is 1 when the
// write reported success, 0 when it reported a failure.
int WriteInChild(bool started, rlim_t limit, const std::function<bool()> &write)
{
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        if (started)
            LetWritesPastTheFileSizeLimitFail();
        rlimit small{};
        getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = limit;
        if (setrlimit(RLIMIT_FSIZE, &small) != 0)
            ::_exit(2);
        ::_exit(write() ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -2000;
    return Ended(status);
}

} // namespace

class TestArchiveFile : public QObject
{
    Q_OBJECT
private slots:
    void missingFileIsCreatedEmpty()
    {
        TestEnvironment env;
        const ArchiveFile archive(env.path("2024.sca"), Tiny());
        QCOMPARE(archive.count(), std::optional<int>(0));
        QVERIFY(QFileInfo::exists(env.path("2024.sca")));
        QCOMPARE(QFileInfo(env.path("2024.sca")).size(), 0);
        bool ok = false;
        QVERIFY(ScanCodes(archive, &ok).isEmpty());
        QVERIFY(ok);
        QVERIFY(!archive.read(1));
    }

    void appendThenReadAndOverwrite()
    {
        TestEnvironment env;
        const ArchiveFile archive(env.path("a.pro"), Tiny());
        QCOMPARE(archive.append(TinyRecord("A1", "Rossi")), std::optional<int>(1));
        QCOMPARE(archive.append(TinyRecord("B2", "Bianchi")), std::optional<int>(2));
        QCOMPARE(archive.count(), std::optional<int>(2));
        QCOMPARE(env.readFile("a.pro"), TinyBytes("A1", "Rossi") + TinyBytes("B2", "Bianc"));

        std::optional<Record> second = archive.read(2);
        QVERIFY(second);
        QCOMPARE(second->text(u"Nome"), QStringLiteral("Bianc"));
        second->setText(1, u"Neri");
        QVERIFY(archive.overwrite(2, *second));
        QCOMPARE(archive.count(), std::optional<int>(2));
        // The bytes after "Neri" are those the record was read with.
        QCOMPARE(env.readFile("a.pro").mid(9), QByteArray("\x02""B2\x04Neric"));
        QCOMPARE(archive.read(1)->text(1), QStringLiteral("Rossi"));
    }

    void positionsOutsideTheArchiveFailAndWriteNothing_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -1;
        QTest::newRow("one past the end") << 3;
        QTest::newRow("far past the end") << 1000;
    }
    void positionsOutsideTheArchiveFailAndWriteNothing()
    {
        QFETCH(int, position);
        TestEnvironment env;
        const QByteArray before = TinyBytes("A1", "x") + TinyBytes("B2", "y");
        env.writeFile("a.pro", before);
        const ArchiveFile archive(env.path("a.pro"), Tiny());
        QVERIFY(!archive.read(position));
        QVERIFY(!archive.overwrite(position, TinyRecord("ZZ", "z")));
        QCOMPARE(env.readFile("a.pro"), before);
    }

    void partialTailIsNeitherCountedNorReadAndAppendWritesOverIt()
    {
        TestEnvironment env;
        env.writeFile("a.pro", TinyBytes("A1", "x") + TinyBytes("B2", "y") + QByteArray("\x02""C3\x05"));
        const ArchiveFile archive(env.path("a.pro"), Tiny());
        QCOMPARE(archive.count(), std::optional<int>(2));
        QVERIFY(!archive.read(3));
        QVERIFY(!archive.overwrite(3, TinyRecord("ZZ", "z")));
        QCOMPARE(ScanCodes(archive), QStringList({"1:A1", "2:B2"}));

        QCOMPARE(archive.append(TinyRecord("D4", "w")), std::optional<int>(3));
        QCOMPARE(env.readFile("a.pro"), TinyBytes("A1", "x") + TinyBytes("B2", "y") + TinyBytes("D4", "w"));
    }

    void directoryInPlaceOfTheFileFailsEveryOperation()
    {
        TestEnvironment env;
        QVERIFY(QDir(env.folder()).mkdir("a.pro"));
        const ArchiveFile archive(env.path("a.pro"), Tiny());
        QVERIFY(!archive.count());
        QVERIFY(!archive.read(1));
        QVERIFY(!archive.overwrite(1, TinyRecord("A1", "x")));
        QVERIFY(!archive.append(TinyRecord("A1", "x")));
        bool ok = true;
        QVERIFY(ScanCodes(archive, &ok).isEmpty());
        QVERIFY(!ok);
    }

    void missingFolderFails()
    {
        TestEnvironment env;
        const ArchiveFile archive(env.path("nowhere/a.pro"), Tiny());
        QVERIFY(!archive.count());
        QVERIFY(!archive.append(TinyRecord("A1", "x")));
    }

    void writeThatDoesNotReachTheDiskIsAFailure()
    {
        // A file-size limit makes the write fail the way a full disk does: part of the
        // record finds room, the rest does not.
        TestEnvironment env;
        env.writeFile("a.pro", TinyBytes("A1", "x"));
        const ArchiveFile archive(env.path("a.pro"), Tiny());
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit small = old;
        small.rlim_cur = 12;
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const std::optional<int> position = archive.append(TinyRecord("B2", "y"));
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(position, std::optional<int>());
        QCOMPARE(archive.count(), std::optional<int>(1));
    }

    void overwriteThatFailsPartWayLeavesTheRecordAsItWas_data()
    {
        // Three records of 9 bytes; the file-size limit makes the write stop where a full
        // copy-on-write disk would.
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("limit");
        QTest::newRow("limit inside the last record") << 3 << 22;
        QTest::newRow("limit on the last record's first byte") << 3 << 18;
        QTest::newRow("limit inside a middle record") << 2 << 13;
    }
    void overwriteThatFailsPartWayLeavesTheRecordAsItWas()
    {
        QFETCH(int, position);
        QFETCH(int, limit);
        TestEnvironment env;
        const QByteArray before = TinyBytes("A1", "x") + TinyBytes("B2", "y") + TinyBytes("C3", "w");
        env.writeFile("a.pro", before);
        const ArchiveFile archive(env.path("a.pro"), Tiny());
        {
            FileSizeLimit small(limit);
            QVERIFY(!archive.overwrite(position, TinyRecord("ZZ", "zzzzz")));
        }
        QCOMPARE(env.readFile("a.pro"), before);
        QCOMPARE(ScanCodes(archive), QStringList({"1:A1", "2:B2", "3:C3"}));
    }

    // A file-size limit that ends inside the record written: with the program's start-up
    // call, the write fails, the failure is reported and the file is byte for byte as
    // before; without it, the signal ends the process in the middle of the write.
    void writeStoppedByTheFileSizeLimitLeavesTheFileAsItWas_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("append");
        QTest::newRow("client, overwrite") << "client" << false;
        QTest::newRow("client, append") << "client" << true;
        QTest::newRow("service, overwrite") << "service" << false;
        QTest::newRow("service, append") << "service" << true;
    }
    void writeStoppedByTheFileSizeLimitLeavesTheFileAsItWas()
    {
        QFETCH(QString, kind);
        QFETCH(bool, append);
        const RecordLayout &layout = kind == QLatin1String("client") ? SchedaCliente::Layout() : SchedaServizio::Layout();
        const qint64 size = layout.size();
        TestEnvironment env;
        const auto filled = [&](char c) { return QByteArray(size, c); };
        const QByteArray before = filled('a') + filled('b') + (append ? QByteArray() : filled('c'));
        const ArchiveFile archive(env.path("a.pro"), layout);
        const Record written = Record::fromBytes(layout, filled('Z'));
        // The limit lies halfway into the second record (overwritten) or the third
        // (appended): the write is cut there.
        const rlim_t limit = rlim_t((append ? 2 : 1) * size + size / 2);
        const auto write = [&] { return append ? archive.append(written).has_value() : archive.overwrite(2, written); };
        for (const bool started : {true, false}) {
            env.writeFile("a.pro", before);
            const int ended = WriteInChild(started, limit, write);
            if (started) {
                QCOMPARE(ended, 0);
                QCOMPARE(env.readFile("a.pro"), before);
            } else {
                // What the start-up call mends: the write is cut and the program ends.
                QCOMPARE(ended, -SIGXFSZ);
                QCOMPARE(env.readFile("a.pro").mid(qint64(limit) - 2, 4), QByteArray("ZZ") + (append ? "" : "bb"));
            }
        }
    }

    void writesAreSynchronisedWhileTheFileIsStillHeld()
    {
        TestEnvironment env;
        const ArchiveFile archive(env.path("a.pro"), Tiny());
        // At each synchronisation: what was synchronised, the archive's size, and
        // whether another copy could have taken the file.
        QStringList synced;
        SetArchiveSyncForTests([&](const QString &path) {
            QFile other(archive.path());
            const bool held = other.open(QIODevice::ReadOnly) && ::flock(other.handle(), LOCK_SH | LOCK_NB) != 0;
            synced << QFileInfo(path).fileName() + QLatin1Char(' ') + QString::number(QFileInfo(archive.path()).size())
                          + (held ? " held" : " free");
            return true;
        });
        QCOMPARE(archive.append(TinyRecord("A1", "x")), std::optional<int>(1));
        const QString folder = QFileInfo(QFileInfo(archive.path()).absolutePath()).fileName();
        QCOMPARE(synced, QStringList({"a.pro 9 held", folder + " 9 held"})); // a new file's name too
        synced.clear();
        QCOMPARE(archive.append(TinyRecord("B2", "y")), std::optional<int>(2));
        QVERIFY(archive.overwrite(1, TinyRecord("C3", "z")));
        QCOMPARE(synced, QStringList({"a.pro 18 held", "a.pro 18 held"}));
        synced.clear();
        QVERIFY(archive.count() && archive.read(1) && archive.scan([](int, const RecordView &) { return ArchiveFile::Step::Next; }));
        QVERIFY(synced.isEmpty()); // reading writes nothing
    }

    void failedSynchronisationIsAFailedWriteThatLeavesTheArchiveAsItWas()
    {
        TestEnvironment env;
        const ArchiveFile archive(env.path("a.pro"), Tiny());
        // Only the new file's folder fails: the record goes with the failure.
        SetArchiveSyncForTests([](const QString &path) { return path.endsWith(QLatin1String(".pro")); });
        QCOMPARE(archive.append(TinyRecord("A1", "x")), std::optional<int>());
        QCOMPARE(archive.count(), std::optional<int>(0));

        SetArchiveSyncForTests({});
        QVERIFY(archive.append(TinyRecord("A1", "x")));
        QVERIFY(archive.append(TinyRecord("B2", "y")));
        const QByteArray before = env.readFile("a.pro");
        int attempts = 0;
        SetArchiveSyncForTests([&attempts](const QString &) {
            ++attempts;
            return false;
        });
        QCOMPARE(archive.append(TinyRecord("C3", "z")), std::optional<int>());
        QVERIFY(!archive.overwrite(2, TinyRecord("D4", "w")));
        QCOMPARE(env.readFile("a.pro"), before);
        QCOMPARE(attempts, 3); // the old record written back was synchronised too
    }

    void recordOfAnotherKindIsRefused()
    {
        TestEnvironment env;
        constexpr FieldSpec other[] = {{"Codice", 3}};
        const RecordLayout otherLayout(other);
        const ArchiveFile archive(env.path("a.pro"), Tiny());
        QVERIFY(!archive.append(Record(otherLayout)));
        QCOMPARE(archive.count(), std::optional<int>(0));
    }

    void scanCrossesBlocksInFileOrder()
    {
        // 2500 records of about 4 KB span many of the scan's 256 KB blocks, the last
        // one short.
        TestEnvironment env;
        constexpr FieldSpec bigTable[] = {{"Numero", 250, 16}};
        const RecordLayout big(bigTable);
        QCOMPARE(big.size(), 4016);
        QByteArray bytes;
        Record record(big);
        for (int i = 1; i <= 2500; ++i) {
            record.setText(0, QString::number(i));
            bytes += record.bytes();
        }
        env.writeFile("big.pro", bytes);
        const ArchiveFile archive(env.path("big.pro"), big);
        int expected = 1;
        bool inOrder = true;
        const bool ok = archive.scan([&](int position, const RecordView &view) {
            inOrder = inOrder && position == expected && view.text(0) == QString::number(expected);
            ++expected;
            return ArchiveFile::Step::Next;
        });
        QVERIFY(ok);
        QVERIFY(inOrder);
        QCOMPARE(expected, 2501);
        QCOMPARE(archive.read(2500)->text(u"Numero01"), QStringLiteral("2500"));
    }

    // Another program cuts the file while it is scanned (records of about a megabyte, so
    // that each is a read of its own): the scan fails, after visiting exactly the whole
    // records before the cut; a record cut in two is not visited.
    void scanOfAFileCutMeanwhileVisitsTheWholeRecordsBeforeTheCut_data()
    {
        QTest::addColumn<qint64>("keptBytes");
        QTest::addColumn<QStringList>("visited");
        const qint64 size = cutshort::Layout().size();
        QTest::newRow("cut between records") << 4 * size << QStringList({"1", "2", "3", "4"});
        QTest::newRow("cut inside a record") << 2 * size + size / 2 << QStringList({"1", "2"});
        QTest::newRow("cut inside a block's first record") << qint64(100) << QStringList({"1"});
    }
    void scanOfAFileCutMeanwhileVisitsTheWholeRecordsBeforeTheCut()
    {
        QFETCH(qint64, keptBytes);
        QFETCH(QStringList, visited);
        TestEnvironment env;
        const QString path = env.path("Grande.pro");
        cutshort::Write(path, {"1|", "2|", "3|", "4|", "5|", "6|"});
        QStringList seen;
        const bool readWhole = ArchiveFile(path, cutshort::Layout()).scan([&](int position, const RecordView &record) {
            if (position == 1)
                QFile(path).resize(keptBytes);
            seen << record.text(cutshort::Nome);
            return ArchiveFile::Step::Next;
        });
        QVERIFY(!readWhole);
        QCOMPARE(seen, visited);
    }

    void visitorStopsTheScan()
    {
        TestEnvironment env;
        const ArchiveFile archive(env.path("a.pro"), Tiny());
        for (const char *code : {"01", "02", "03"})
            QVERIFY(archive.append(TinyRecord(code, "Rossi")));
        QStringList seen;
        QVERIFY(archive.scan([&seen](int position, const RecordView &view) {
            seen << view.text(0);
            return position == 2 ? ArchiveFile::Step::Stop : ArchiveFile::Step::Next;
        }));
        QCOMPARE(seen, QStringList({"01", "02"}));
    }

    void writersWaitForAnotherCopyAndReadersShare()
    {
        TestEnvironment env;
        const ArchiveFile archive(env.path("Clienti.pro"), Tiny());
        QCOMPARE(archive.append(TinyRecord("01", "Rossi")), std::optional<int>(1));

        // While another copy reads, this one reads too and does not wait.
        {
            OtherCopy reader(archive.path(), LOCK_SH);
            QElapsedTimer timer;
            timer.start();
            QCOMPARE(archive.count(), std::optional<int>(1));
            QVERIFY(timer.elapsed() < 1000);
        }

        // While another copy writes, an append waits for it, then takes the next position.
        OtherCopy writer(archive.path(), LOCK_EX);
        auto appended = std::async(std::launch::async, [&] { return archive.append(TinyRecord("02", "Bianchi")); });
        QCOMPARE(appended.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
        QCOMPARE(QFileInfo(archive.path()).size(), qint64(Tiny().size()));
        writer.letGo();
        QCOMPARE(appended.get(), std::optional<int>(2));
        QCOMPARE(ScanCodes(archive), QStringList({"1:01", "2:02"}));
    }

    void aCopyThatNeverLetsGoMakesTheOperationFail()
    {
        TestEnvironment env;
        const ArchiveFile archive(env.path("Clienti.pro"), Tiny());
        QCOMPARE(archive.append(TinyRecord("01", "Rossi")), std::optional<int>(1));
        const QByteArray before = env.readFile("Clienti.pro");

        OtherCopy writer(archive.path(), LOCK_EX);
        QCOMPARE(archive.append(TinyRecord("02", "Bianchi")), std::optional<int>());
        QVERIFY(!archive.read(1));
        QCOMPARE(env.readFile("Clienti.pro"), before);
    }

    void failureMessageHasItsOwnLineBreak()
    {
        QCOMPARE(ArchiveFailureMessage(),
                 QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                                "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                                "installazione del programma."));
    }
};

QTEST_GUILESS_MAIN(TestArchiveFile)
#include "tst_archivefile.moc"
