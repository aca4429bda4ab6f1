#pragma once

#include "common/fields/FieldSet.h"
#include "common/print/ReportTemplates.h"

class QWidget;

// The printed client sheet: its 24 rows, built from the client card's fields as they stand,
// read through the client window's field reading by control name ("txtCognome", ...),
// each trimmed.
QList<SheetRow> ClientSheetRows(const FieldReader &read);

// Fills "Scheda informativa" with the client sheet and prints it.
void PrintClientSheet(QWidget *owner, report::ReportTemplate &repScheda, const FieldReader &read);
