/*
 * Checks the user manual built from the help topics. ManualTopics must start with the overview
 * help, carry each title once with non-empty text, and include the help of the client and tariff
 * windows word for word. WriteManual must produce a PDF whose text holds every title and paragraph
 * when read back with the external pdftotext tool. When its target path cannot be written, it must
 * fail and leave the folder as it was.
 */
#include "clients/TfrmExpClienti.h"
#include "common/help/HelpTopics.h"
#include "shell/Manual.h"
#include "shell/OverviewHelp.h"
#include "tariffs/TariffHelp.h"
#include "tariffs/TfrmExpTariffario.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>

class TestManual : public QObject
{
    Q_OBJECT
private slots:
    void everyTopicOnceWithItsText()
    {
        const QList<HelpTopicText> topics = ManualTopics();
        QVERIFY(!topics.isEmpty());
        // The overview help comes first, under the start-up topic.
        QCOMPARE(topics.first().title, HelpTopic::Avvio);
        QCOMPARE(topics.first().text, OverviewHelpText());
        QSet<QString> titles;
        for (const HelpTopicText &topic : topics) {
            QVERIFY2(!topic.text.isEmpty(), qPrintable(topic.title));
            // A repeated title would leave find_if in windowHelpsAreChapters matching only the
            // first of them.
            QVERIFY2(!titles.contains(topic.title), qPrintable(topic.title));
            titles.insert(topic.title);
        }
    }

    // The manual is the printed form of every help a window shows: a window's topic missing
    // from it leaves the PDF link of that help without its chapter.
    void windowHelpsAreChapters()
    {
        const QList<HelpTopicText> topics = ManualTopics();
        // Two of these come from a window's Member() description and one from the tariff help
        // text, so each source is checked against the manual.
        const QList<HelpTopicText> windowHelps = {
            {TfrmExpClienti::Member().helpTitle, TfrmExpClienti::Member().helpText},
            {HelpTopic::Tariffario, TariffarioHelpText()},
            {TfrmExpTariffario::Member().helpTitle, TfrmExpTariffario::Member().helpText},
        };
        for (const HelpTopicText &help : windowHelps) {
            // Chapters are found by title, then compared by text, so both a renamed topic and an
            // edited text fail.
            const auto chapter = std::find_if(topics.cbegin(), topics.cend(), [&](const HelpTopicText &topic) {
                return topic.title == help.title;
            });
            QVERIFY2(chapter != topics.cend(), qPrintable(help.title));
            QCOMPARE(chapter->text, help.text);
        }
    }

    void pdfHoldsEveryTitleAndParagraph()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // The test is skipped, not failed, when the tool is absent, so the rest of the suite still
        // runs.
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is needed to read the manual back");
        TestEnvironment env;
        // The first text holds markup-like characters, a CRLF blank line and an accented letter.
        // The expected strings below require the markup to come out literally and the accented
        // letter to survive.
        const QList<HelpTopicText> topics = {
            {QStringLiteral("Primo argomento."), QStringLiteral("Uno <b>&amp; due.\r\n\r\nTre, quattro è cinque.")},
            {QStringLiteral("Secondo argomento."), QStringLiteral("Sei.")},
        };
        QVERIFY(WriteManual(env.path("Guida.pdf"), topics));
        QVERIFY(env.readFile("Guida.pdf").startsWith("%PDF"));

        QProcess reader;
        reader.start(pdftotext, {QStringLiteral("-layout"), env.path("Guida.pdf"), QStringLiteral("-")});
        // The reader gets up to 30 seconds, so a hung reader fails the test instead of blocking
        // it.
        QVERIFY(reader.waitForFinished(30000));
        const QString text = QString::fromUtf8(reader.readAllStandardOutput());
        for (const char *expected : {"Guida all'utilizzo del software", "Indice", "Primo argomento.",
                                     "Secondo argomento.", "Uno <b>&amp; due.", "Tre, quattro è cinque.", "Sei."})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        // Each title heads the contents and its own chapter.
        QCOMPARE(text.count(QStringLiteral("Primo argomento.")), 2);
    }

    void unwritablePathLeavesWhatIsThere()
    {
        TestEnvironment env;
        // A folder with the target's name makes the path impossible to write as a file.
        QVERIFY(QDir(env.folder()).mkdir(QStringLiteral("Guida.pdf")));
        QVERIFY(!WriteManual(env.path("Guida.pdf"), ManualTopics()));
        // The folder still stands, so WriteManual removes nothing already at the path.
        QVERIFY(QFileInfo(env.path("Guida.pdf")).isDir());
        // No file of any name is left behind in the folder.
        QCOMPARE(QDir(env.folder()).entryList(QDir::Files), QStringList());
    }
};

QTEST_MAIN(TestManual)
#include "tst_manual.moc"
