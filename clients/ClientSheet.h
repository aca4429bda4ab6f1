#pragma once

#include "common/print/ReportTemplates.h"

#include <functional>

class QWidget;

// The printed client sheet. The values come from the client card's fields as they stand,
// read by field name ("Cognome", "Nome", ...); each is trimmed here.
using ClientFieldReader = std::function<QString(const QString &field)>;

QList<SheetRow> ClientSheetRows(const ClientFieldReader &field);

// Fills "Scheda informativa" with the client sheet and prints it.
void PrintClientSheet(QWidget *owner, report::ReportTemplate &repScheda, const ClientFieldReader &field);
