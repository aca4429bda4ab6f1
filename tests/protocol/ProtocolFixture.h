#pragma once

// Protocol entries written straight to a year's archive, the register window as the year
// chooser leaves it, and a grid window's column read back as it shows.

#include "common/export/TfrmEsporta.h"
#include "common/platform/Launcher.h"
#include "common/platform/Modal.h"
#include "common/records/ArchiveFile.h"
#include "protocol/SchedaProtocollo.h"
#include "protocol/TfrmProtocollo.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QTableWidget>

namespace protocolfixture {

using namespace SchedaProtocollo;
using Fields = QList<std::pair<Field, QString>>;

inline const QString Year = QStringLiteral("2026.prt");

inline Record Entry(const Fields &fields)
{
    Record record(Layout());
    for (const auto &[field, text] : fields)
        record.setText(field, text);
    return record;
}

inline void Append(const QString &archive, const Fields &fields)
{
    QVERIFY(ArchiveFile(archive, Layout()).append(Entry(fields)).has_value());
}

// An entry known by its number, registered on a date.
inline void AppendDated(const QString &archive, const QString &numero, const QString &dataReg)
{
    Append(archive, {{Numero, numero}, {DataReg, dataReg}, {Tipologia, QStringLiteral("Interna")}});
}

// The register with the fixture's year open, shown and active; a command of it that
// opens a dialog is run with drive inside the dialog.
struct Register {
    TfrmProtocollo window;
    Register()
    {
        SetLauncher([] {});
        window.openYear(QStringLiteral("2026"));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    ~Register() { SetLauncher({}); }
    void run(const char *command, const std::function<void(QDialog &)> &drive)
    {
        SetModalDriverForTests([&](QDialog &dialog) {
            QApplication::setActiveWindow(&dialog);
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            drive(dialog);
        });
        QTest::mouseClick(child<QWidget>(&window, command), Qt::LeftButton);
        SetModalDriverForTests({});
    }
    QString text(const char *control) const { return window.fieldText(QString::fromLatin1(control)); }
    void setText(const char *control, const QString &text) { window.setFieldText(QString::fromLatin1(control), text); }
};

// One column of the grid, top to bottom.
inline QStringList GridColumn(const TfrmEsporta &window, const QString &name)
{
    QStringList cells;
    const int column = window.columnIndex(name);
    for (int row = 0; row < window.grdRecords->rowCount(); ++row)
        cells.append(window.grdRecords->item(row, column)->text());
    return cells;
}

} // namespace protocolfixture
