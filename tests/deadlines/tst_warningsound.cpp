// The real player, once: the warning sound played through Qt Multimedia to PulseAudio's
// null sink, which scripts/with-sound-server.sh starts for the test run; and the same
// player with no sound server at all, which must go on silently.
#include "common/platform/WarningSound.h"

#include <QCoreApplication>
#include <QDir>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The sound as installed beside the program.
QString installedSound()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../program/Avviso.mp3"));
}

// How many streams the sound server is playing now (a stopped stream may stay, corked).
int playingStreams()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    pactl.waitForFinished(5000);
    return int(pactl.readAllStandardOutput().count("Corked: no"));
}

const char childVariable[] = "CAUSARIA_SOUND_WITHOUT_SERVER";

} // namespace

class TestWarningSound : public QObject
{
    Q_OBJECT
private slots:
    void onlyAReadableFileIsLoaded()
    {
        QTemporaryDir dir;
        MediaWarningSound sound;
        QVERIFY(!sound.load(dir.filePath("Avviso.mp3")));
        QVERIFY(!sound.load(dir.path()));
        // Nothing to play, nothing made: playing and stopping do nothing.
        QVERIFY(!sound.player());
        sound.play();
        sound.stop();
        QVERIFY(!sound.player());
    }

    void playsToItsEndThroughTheNullSinkAndStopsAtOnce()
    {
        if (qEnvironmentVariableIsSet(childVariable))
            QSKIP("the child runs the test without a server only");
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty())
            QSKIP("no pulseaudio program: the null sink cannot be started");
        QVERIFY2(QFile::exists(installedSound()), qPrintable(installedSound()));
        MediaWarningSound sound;
        QVERIFY(sound.load(installedSound()));
        QMediaPlayer *player = sound.player();
        QVERIFY(player);
        QVERIFY2(!QMediaDevices::audioOutputs().isEmpty(),
                 "no sound server: run the tests through scripts/with-sound-server.sh, as scripts/test.sh does");
        QSignalSpy errors(player, &QMediaPlayer::errorOccurred);
        QList<qint64> positions;
        connect(player, &QMediaPlayer::positionChanged, this, [&positions](qint64 at) {
            if (at > 0)
                positions.append(at);
        });

        sound.play();
        QTRY_VERIFY_WITH_TIMEOUT(!positions.isEmpty(), 10000);
        QCOMPARE(playingStreams(), 1); // the server is taking it
        QTRY_COMPARE_WITH_TIMEOUT(player->mediaStatus(), QMediaPlayer::EndOfMedia, 10000);
        QVERIFY2(positions.last() > 1400, qPrintable(QString::number(positions.last()))); // 1.5 s, to its end
        QVERIFY2(errors.isEmpty(), qPrintable(player->errorString()));

        // Again from its start; a stop silences it at once.
        QVERIFY(sound.load(installedSound()));
        positions.clear();
        sound.play();
        QTRY_VERIFY_WITH_TIMEOUT(!positions.isEmpty(), 10000);
        QVERIFY2(positions.first() < 500, qPrintable(QString::number(positions.first())));
        sound.stop();
        QCOMPARE(player->playbackState(), QMediaPlayer::StoppedState);
        QTRY_COMPARE_WITH_TIMEOUT(player->position(), 0, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(playingStreams(), 0, 5000);
        QVERIFY(errors.isEmpty());
    }

    void withoutASoundServerItGoesOnSilently()
    {
        QVERIFY2(QFile::exists(installedSound()), qPrintable(installedSound()));
        if (qEnvironmentVariableIsSet(childVariable)) {
            // The child: a server that is not there. Loading, playing and stopping go on.
            MediaWarningSound sound;
            QVERIFY(sound.load(installedSound()));
            sound.play();
            QTest::qWait(2000);
            sound.stop();
            return;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
        environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/causaria/native"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("withoutASoundServerItGoesOnSilently")});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("Totals: 3 passed, 0 failed"), output.constData());
    }
};

QTEST_MAIN(TestWarningSound)
#include "tst_warningsound.moc"
