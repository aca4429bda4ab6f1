#pragma once

#include "common/export/TfrmEsporta.h"

#include <QDate>

// The deadline grids: the due deadlines of the current year, the deadlines of a day or
// of a month picked on the calendar, in date and time order, and the whole open year in
// archive order. Each exports its grid to a spreadsheet file of its own.

// The 19 columns of every deadline grid; withKey adds the sort key "Codice univoco",
// which the three views show and export.
QList<EsportaColumn> DeadlineGridColumns(bool withKey);

// The key that orders a year's deadlines: month (characters 4 and 5 of the date), day,
// hour, minutes, two digits each ("03050930" for 5 March at 09:30), in the archives'
// code page.
QByteArray DeadlineSortKey(const RecordView &deadline);

// Whether a deadline falls on the day, or in the month and year, of date.
RecordCondition DeadlineOfDay(QDate date);
RecordCondition DeadlineOfMonth(QDate date);

// The deadlines due today by the due rule, in the current year's archive.
class TfrmExpImminenti : public TfrmEsporta
{
    Q_OBJECT
public:
    explicit TfrmExpImminenti(QWidget *owner);
    static EsportaMember Member();
};

// The deadlines of the calendar's day, in that year's archive.
class TfrmExpGiornaliere : public TfrmEsporta
{
    Q_OBJECT
public:
    TfrmExpGiornaliere(QWidget *owner, QDate calendarDate);
    static EsportaMember Member(QDate calendarDate);
};

// The deadlines of the calendar's month, in that year's archive.
class TfrmExpMensili : public TfrmEsporta
{
    Q_OBJECT
public:
    TfrmExpMensili(QWidget *owner, QDate calendarDate);
    static EsportaMember Member(QDate calendarDate);
};

// Every deadline of the open year, in archive order, without the sort key.
class TfrmExpScadenzario : public TfrmEsporta
{
    Q_OBJECT
public:
    TfrmExpScadenzario(QWidget *owner, const QString &archivePath);
    static EsportaMember Member(const QString &archivePath);
};
