#pragma once

#include "common/fields/DateInterval.h"
#include "common/lists/ResultLines.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the fee summary lists: the services of one yearly archive that pass the two
// filters and were requested within the period.
struct FeeSummaryQuery {
    QString archivePath;
    QString fiscalCode; // in CodFisc, as typed; in use when not blank
    QString type;       // in Tipologia, as typed; in use when not blank
    DateInterval period;
};

// The services' lines in the order of result lists, and the sum of their fees as a money
// text ("0,00" for none).
struct FeeSummary {
    LineList lines;
    QString total;
};

// Reads the archive (created empty when it is missing). Each service is tested against
// the filters first, and only one that passes them has its request date read; a service
// requested within the period is listed and its fee added, paid or not. The summary is
// refused as a whole, with nothing, when the archive cannot be read, or when a service
// that passes the filters has a request date that is no date, or a listed one a fee
// that is no number (an empty fee too): a total that leaves a service out would look right.
std::optional<FeeSummary> BuildFeeSummary(const FeeSummaryQuery &query);

// Adds money texts exactly, digit by digit, whatever their number of decimals.
class MoneySum
{
public:
    // False, and nothing added, for a text that is not a number as money fields read them.
    bool add(QStringView money);
    // The sum as written by NormalizeMoneyText: "0,00" before anything is added.
    QString text() const;

private:
    QString digits() const; // every digit kept, as "123,4500"
    QList<quint8> whole;    // least significant digit first
    QList<quint8> fraction; // most significant digit first
};
