#pragma once

// A search dialog or list window driven as a user drives it.

#include "tests/support/TestSupport.h"

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// "Cerca" on a search dialog's filter page.
inline void Cerca(QDialog &dialog)
{
    QTest::mouseClick(child<QPushButton>(&dialog, "btnCerca"), Qt::LeftButton);
}

// Selects a line of lstRecords and double-clicks it, as the user chooses a record.
inline void DoubleClickRow(QDialog &dialog, int row)
{
    auto *list = child<QListWidget>(&dialog, "lstRecords");
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}
