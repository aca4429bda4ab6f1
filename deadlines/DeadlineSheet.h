#pragma once

#include "common/fields/FieldSet.h"
#include "common/print/ReportTemplates.h"

class QWidget;

// The printed deadline sheet: 20 rows built from the deadline card as it stands (saved or
// not), read through the deadline window's field reading by control name, each value
// trimmed; the last four rows of the sheet are blank.
QList<SheetRow> DeadlineSheetRows(const FieldReader &read);

// Fills "Scheda informativa" with the deadline sheet and prints it.
void PrintDeadlineSheet(QWidget *owner, report::ReportTemplate &repScheda, const FieldReader &read);
