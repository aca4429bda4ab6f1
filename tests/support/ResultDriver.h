#pragma once

// A search dialog or list window driven as a user drives it.

#include "common/platform/Modal.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QAbstractItemView>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

// Runs open (which shows a dialog through ExecModal) with drive handed the dialog once it
// is shown and active, as the user finds it.
inline void DriveModal(const std::function<void()> &open, const std::function<void(QDialog &)> &drive)
{
    SetModalDriverForTests([&](QDialog &dialog) {
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        drive(dialog);
    });
    open();
    SetModalDriverForTests({});
}

// "Cerca" on a search dialog's filter page.
inline void Cerca(QDialog &dialog)
{
    QTest::mouseClick(child<QPushButton>(&dialog, "btnCerca"), Qt::LeftButton);
}

// Selects a line of lstRecords and double-clicks it, as the user chooses a record.
inline void DoubleClickRow(QDialog &dialog, int row)
{
    auto *list = child<QAbstractItemView>(&dialog, "lstRecords");
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Runs open (the click that opens a search dialog as an import), then in the dialog Cerca
// with no filter and a double click on the line at row; gives back the caller key the
// dialog was opened with.
inline QString ChooseInSearch(const std::function<void()> &open, int row = 0)
{
    QString key;
    SetModalDriverForTests([&](QDialog &dialog) {
        key = child<QLabel>(&dialog, "lblMemory")->text();
        Cerca(dialog);
        DoubleClickRow(dialog, row);
    });
    open();
    SetModalDriverForTests({});
    return key;
}
