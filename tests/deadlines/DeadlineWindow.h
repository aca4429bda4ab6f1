#pragma once

// The deadline window as a test drives it: a fake warning sound that records what was
// asked of it, the window shown and active as the launcher's tile leaves it, and the
// deadline records a test puts into a year's archive.

#include "common/platform/Launcher.h"
#include "common/platform/WarningSound.h"
#include "common/records/ArchiveFile.h"
#include "deadlines/SchedaScadenza.h"
#include "deadlines/TfrmScadenzario.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// Loads only a file that is there, as the real player does; counts plays and stops.
class FakeSound : public WarningSound
{
public:
    QStringList loaded;
    int plays = 0;
    int stops = 0;

    bool load(const QString &path) override
    {
        loaded.append(path);
        return QFileInfo(path).isFile();
    }
    void play() override { ++plays; }
    void stop() override { ++stops; }
};

struct DeadlineWindow {
    TfrmScadenzario window;
    FakeSound *sound = new FakeSound;
    int launcherShown = 0;

    DeadlineWindow()
    {
        window.setWarningSound(std::unique_ptr<WarningSound>(sound));
        SetLauncher([this] { ++launcherShown; });
    }
    ~DeadlineWindow() { SetLauncher({}); }

    // Shown from hidden and active, as the launcher's tile shows it.
    bool show()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
    // "Apri" on a year typed over the proposed one.
    void open(const QString &year)
    {
        txtAnno()->setText(year);
        QTest::mouseClick(child<QWidget>(&window, "btnApri"), Qt::LeftButton);
    }

    QLineEdit *txtAnno() { return child<QLineEdit>(&window, "txtAnno"); }
    QWidget *widget(const char *name) { return child<QWidget>(&window, name); }
    void click(const char *name) { QTest::mouseClick(widget(name), Qt::LeftButton); }
    QString text(const char *name) const { return window.fieldText(QString::fromLatin1(name)); }
    void set(const char *name, const QString &text) { window.setFieldText(QString::fromLatin1(name), text); }
    QString focused() const
    {
        QWidget *focus = QApplication::focusWidget();
        // A pick list's edit has the focus on behalf of its combo.
        while (focus && focus->objectName().isEmpty())
            focus = focus->parentWidget();
        return focus ? focus->objectName() : QString();
    }
    QString position() const { return window.lblPosizione->text(); }
    bool showsCard() const { return window.panContainer->isVisible() && !window.panAvvio->isVisible(); }
    bool showsStart() const { return window.panAvvio->isVisible() && !window.panContainer->isVisible(); }
};

// A deadline record with its date and days of notice (and, if given, its client).
inline Record Deadline(const QString &data, const QString &avviso, const QString &cliente = QString())
{
    Record record(SchedaScadenza::Layout());
    record.setText(SchedaScadenza::Data, data);
    record.setText(SchedaScadenza::Avviso, avviso);
    record.setText(SchedaScadenza::Cliente, cliente);
    return record;
}

inline bool AppendDeadlines(const QString &path, const QList<Record> &records)
{
    const ArchiveFile archive(path, SchedaScadenza::Layout());
    for (const Record &record : records) {
        if (!archive.append(record))
            return false;
    }
    return true;
}
