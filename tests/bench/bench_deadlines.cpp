// The due-deadline check: what the clerk waits for at the end of every show of the
// deadline window, read as one scan of the current year's archive.
#include "bench_deadlines.h"

#include "BenchStats.h"

#include "common/fields/YearField.h"
#include "common/platform/Clock.h"
#include "common/platform/Messages.h"
#include "common/platform/ProgramFolder.h"
#include "common/platform/WarningSound.h"
#include "common/records/ArchiveFile.h"
#include "common/records/RecordCondition.h"
#include "common/records/ValueTexts.h"
#include "deadlines/DueRule.h"
#include "deadlines/SchedaScadenza.h"
#include "deadlines/TfrmScadenzario.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// A player that plays nothing: the check is timed, not the sound.
class Silence : public WarningSound
{
public:
    bool load(const QString &) override { return true; }
    void play() override { ++plays; }
    void stop() override {}
    int plays = 0;
};

} // namespace

bool TimeDueCheck(int records)
{
    // Beside the program, on its disk, as the program folder is.
    QTemporaryDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/bench-deadlines-XXXXXX"));
    if (!dir.isValid())
        return false;
    SetProgramFolder(dir.path() + QLatin1Char('/'));
    FixClock(QDateTime(QDate(CurrentYear(), 6, 15), QTime(9, 0)));
    const QString path = YearlyArchivePath(CurrentYearText(), QString::fromLatin1(SchedaScadenza::Extension));
    const ArchiveFile archive(path, SchedaScadenza::Layout());

    // A year of deadlines, day after day; a few each day are due on 15 June.
    SetArchiveSyncForTests([](const QString &) { return true; });
    Record record(SchedaScadenza::Layout());
    record.setText(SchedaScadenza::Cliente, u"Rossi Mario");
    record.setText(SchedaScadenza::Dettagli, u"Udienza di comparizione delle parti");
    record.setText(SchedaScadenza::Note, QString(200, QLatin1Char('n')));
    const QDate first(CurrentYear(), 1, 1);
    int expected = 0;
    for (int i = 0; i < records; ++i) {
        const QDate date = first.addDays(i % first.daysInYear());
        const int notice = i % 10;
        record.setText(SchedaScadenza::Data, DateText(date));
        record.setText(SchedaScadenza::Avviso, QString::number(notice));
        if (IsDeadlineDue(DateText(date), QString::number(notice), Today()).value_or(false))
            ++expected;
        if (!archive.append(record)) {
            std::fprintf(stderr, "cannot write the deadline archive\n");
            return false;
        }
    }
    SetArchiveSyncForTests({});

    MessageRecorder messages;
    TfrmScadenzario window;
    auto *silence = new Silence;
    window.setWarningSound(std::unique_ptr<WarningSound>(silence));
    int found = 0;
    const Figure rule = Measure(
        [&] {
            found = 0;
            ScanMatching(archive, DueDeadlineCondition(Today()), [&found](int, const RecordView &) { ++found; });
        },
        [&] { RawRead(path); }, 9);
    const Figure check = Measure([&] { window.checkDueDeadlines(); }, [&] { RawRead(path); }, 9);
    std::printf("%6d deadlines in a year (%d due), the due check of every show:\n", records, expected);
    PrintFigure("due rule over the archive", rule, "raw read");
    PrintFigure("the window's check (pictures, OK, sound)", check, "raw read");
    FixClock(QDateTime());
    SetProgramFolder(QString());

    if (found != expected || silence->plays == 0 || !window.btnOK->isEnabled()) {
        std::fprintf(stderr, "the check found %d of %d due deadlines\n", found, expected);
        return false;
    }
    return true;
}
