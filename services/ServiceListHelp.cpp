/*
 * Provides the help texts of the service export window and of the fee summary. Each is a list of
 * paragraphs joined by Paragraphs.
 */
#include "services/ServiceListHelp.h"

#include <QStringList>

namespace {
// Joins paragraphs with a blank line and CR LF line ends, the same form the other help texts use.
QString Paragraphs(const QStringList &paragraphs)
{
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}
} // namespace

// Three paragraphs: what the export produces, how to start it and how to keep the file.
QString ExpServiziHelpText()
{
    return Paragraphs({
        QStringLiteral(
            "Il comando di esportazione scrive il registro dei servizi dell'anno aperto in un foglio elettronico nel "
            "formato .XLS, che può essere aperto con qualsiasi programma in grado di leggere questo formato, ad "
            "esempio Microsoft Office, LibreOffice o Apache OpenOffice."),
        QStringLiteral(
            "Aperta la finestra con la griglia dei dati, basta fare clic sull'icona del foglio elettronico: il file "
            "viene creato subito e, rispondendo sì alla domanda successiva, viene aperto."),
        QStringLiteral(
            "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome qualsiasi."),
    });
}

// The statement that the total covers fees paid or not matches BuildFeeSummary, which adds every
// listed fee without reading Pagato. The filters described are the fiscal code and the type, both
// left out when blank, and the period applies to the request date.
QString RiepCostiHelpText()
{
    return Paragraphs({
        QStringLiteral(
            "Il Riepilogo Compensi fornisce un prospetto delle somme incassate dallo studio in un periodo qualsiasi "
            "dell'anno, per tutti i Clienti oppure soltanto per un Cliente, indicato dal suo codice fiscale, e/o per "
            "una tipologia di servizi."),
        QStringLiteral(
            "Per ottenerlo indicare l'anno solare, il codice fiscale del Cliente e la tipologia di servizi, quindi "
            "scegliere dagli elenchi a cascata il giorno e il mese di inizio e di fine dell'intervallo, che si "
            "riferiscono alla data di richiesta del servizio, e premere il pulsante \"Visualizza riepilogo\". Il "
            "codice fiscale può essere importato dall'Anagrafica Clienti con la freccia rossa accanto al campo."),
        QStringLiteral(
            "Il prospetto elenca per ogni servizio il codice identificativo, la descrizione, la data di richiesta, "
            "il nome e il codice fiscale del Cliente e la tariffa, e riporta in fondo il totale di tutte le tariffe "
            "elencate, siano esse già saldate oppure no."),
        QStringLiteral(
            "Lasciando in bianco il codice fiscale e la tipologia il riepilogo comprende tutti i Clienti e tutti i "
            "servizi del periodo. Il prospetto può essere stampato con il pulsante \"Stampa riepilogo\"."),
    });
}
