#pragma once

#include "common/records/RecordCondition.h"

#include <QDate>
#include <QString>

#include <optional>

// When a deadline is due: with D its date and N its days of notice, from D − N to D,
// both days included. Nothing when the date is not a date or the days are not a whole
// number: such a record can be neither warned of nor left out.
std::optional<bool> IsDeadlineDue(const QString &data, const QString &avviso, QDate today);

// The same rule over a deadline record's Data and Avviso.
RecordCondition DueDeadlineCondition(QDate today);
