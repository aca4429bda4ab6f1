/*
 * Builds the printed sheet of one deadline as label and value rows read by control name from the
 * card, and prints it through PrintSchedaInformativa under a fixed heading. The rows follow the
 * card's order, and the date and time rows join several controls.
 */
#include "deadlines/DeadlineSheet.h"

#include "common/print/CardReading.h"

QList<SheetRow> DeadlineSheetRows(const FieldReader &read)
{
    // Each value comes from CardValue through the caller's reader, keyed by control name.
    const auto f = [&read](const char *control) { return CardValue(read, QLatin1String(control)); };
    // Labels are decoded as UTF-8, so accented text such as the payment row reads as written.
    const auto s = [](const char *text) { return QString::fromUtf8(text); };
    return {
        {s("Data scadenza:"), f("txtGiorno") + s(" ") + f("txtMese") + s(" ") + f("lblAnno")},
        {s("Ora appuntamento:"), f("txtOreApp") + s(":") + f("txtMinutiApp")},
        {s("Giorni preavviso:"), f("txtAvviso")},
        {s("Cognome e nome Cliente:"), f("txtCliente")},
        {s("Codice fiscale:"), f("txtCodFisc")},
        {s("Recapito preferenziale:"), f("txtRecapito")},
        {s("Codice ID servizio:"), f("txtID")},
        {s("Tipologia:"), f("txtTipologia")},
        {s("Descrizione"), f("txtDescrizione")},
        {s("Uffici interessati:"), f("txtUffici")},
        {s("Requisiti necessari:"), f("txtRequisiti")},
        {s("Documenti richiesti:"), f("txtDocumenti")},
        {s("Persona addetta:"), f("txtPersona")},
        {s("Causale scadenza:"), f("txtDettagli")},
        {s("Modalità di pagamento:"), f("txtPagamento")},
        {s("Tariffa ordinaria:"), f("txtCosto")},
        {s("Spese accessorie:"), f("txtSpese")},
        {s("Note:"), f("txtNote")},
        // A check box reads "Sì" when checked and "No" otherwise.
        {s("Appuntamento da confermare:"), f("chkDaConfermare")},
        {s("Pagamento effettuato:"), f("chkEffettuata")},
    };
}

void PrintDeadlineSheet(QWidget *owner, report::ReportTemplate &repScheda, const FieldReader &read)
{
    // The heading is fixed; only the rows depend on the card being read.
    PrintSchedaInformativa(owner, repScheda, QStringLiteral("SCHEDA SCADENZA / APPUNTAMENTO"), DeadlineSheetRows(read));
}
