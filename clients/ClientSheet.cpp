/*
 * Builds the 24 labelled rows of the printed client sheet from the client card's fields and prints
 * them through the shared "Scheda informativa" template. Several rows join two or more fields with
 * fixed texts between them, so a row still prints its fixed texts when its fields are empty.
 */
#include "clients/ClientSheet.h"

#include "common/print/CardReading.h"

QList<SheetRow> ClientSheetRows(const FieldReader &read)
{
    // f("Cognome") reads the control txtCognome through CardValue. s turns a UTF-8 literal into
    // text, which the euro sign needs.
    const auto f = [&read](const char *field) { return CardValue(read, QStringLiteral("txt") + QLatin1String(field)); };
    const auto s = [](const char *text) { return QString::fromUtf8(text); };
    // An empty card still prints "N.   Scadenza: " on the credit card row. The company name after
    // "Ditta: " comes from the Zona field.
    return {
        {s("Cognome e nome:"), f("Cognome") + s(" ") + f("Nome")},
        {s("Data di nascita:"), f("DataNasc")},
        {s("Comune di nascita:"), f("ComuneNasc") + s(" ") + f("ProvNasc")},
        {s("Sesso:"), f("Sesso") + s("  Stato civile: ") + f("Stato")},
        {s("Recapito preferenziale:"), f("Recapito")},
        {s("Indirizzo di residenza:"), f("Indirizzo")},
        {s("Comune di residenza:"), f("ComuneRes") + s(" ") + f("ProvRes")},
        {s("Professione:"), f("Professione")},
        {s("Tel. casa:"), f("TelCasa")},
        {s("Tel. ufficio:"), f("TelUff")},
        {s("Tel. cellulare:"), f("TelCel")},
        {s("Fax:"), f("Fax")},
        {s("E-mail:"), f("Email")},
        {s("Codice fiscale:"), f("CodFisc")},
        {s("Partita IVA:"), f("Iva")},
        {s("Carta di credito:"), s("N. ") + f("Carta") + s("  Scadenza: ") + f("ScadeCarta")},
        {s("IBAN:"), f("Iban") + s("  -  Intestatario C/C: ") + f("Intestatario")},
        {s("Estremi documento:"), s("Tipo: ") + f("TipoDoc") + s("  N. ") + f("NumDoc") + s("  Scadenza: ") + f("DataSca")},
        {s("Codice Cliente:"), f("Codice")},
        {s("Categoria:"), f("Categoria") + s("  Ditta: ") + f("Zona")},
        {s("Servizi richiesti:"), f("Prodotti")},
        {s("Pagamento rateale:"), f("Acquisto") + s("  Importo rata: € ") + f("Rata")},
        {s("Totale:"), s("Importo: € ") + f("Totale") + s("  Decorrenza: ") + f("Decorrenza") + s("  Scadenza: ") + f("Scadenza")},
        {s("Note:"), f("Note")},
    };
}

void PrintClientSheet(QWidget *owner, report::ReportTemplate &repScheda, const FieldReader &read)
{
    // The rows are read when printing is asked for, so the sheet shows the fields as they are at
    // that moment.
    PrintSchedaInformativa(owner, repScheda, QStringLiteral("SCHEDA INFORMATIVA CLIENTE"), ClientSheetRows(read));
}
