/*
 * Holds the Italian help of the tariff window and of its export window, each returned as a single
 * string. Each function passes a list of paragraphs to Paragraphs, which joins them with Windows
 * line endings. For three paragraphs p1, p2 and p3, the result is p1, CR LF CR LF, p2, CR LF CR
 * LF, p3, with no separator before the first or after the last.
 */
#include "tariffs/TariffHelp.h"

#include <QStringList>

namespace {
// An empty list gives an empty string and a single paragraph comes back unchanged. Between
// neighbours the separator is two CR LF pairs, which shows as one blank line.
QString Paragraphs(const QStringList &paragraphs)
{
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}
} // namespace

// Nine paragraphs on the tariff card. Several of them restate rules that the tariff window's field
// list and checks set up: the code, type, description and both tariffs are required; a new card
// proposes 0,00 for both tariffs; Duplicate empties the code and the request form; the discount
// check box exists; and the red arrow imports the person from the client archive. If any of those
// rules changes in the window, the matching sentence here no longer describes the program.
QString TariffarioHelpText()
{
    return Paragraphs({
        QStringLiteral(
            "Il Tariffario Servizi di Causaria è il listino delle prestazioni professionali che lo studio offre "
            "ai propri clienti: per ogni servizio riporta una tariffa ordinaria e una tariffa scontata. Le voci "
            "del tariffario possono essere richiamate durante la compilazione di una scheda del registro dei "
            "servizi, scegliendo al momento dell'importazione quale delle due tariffe applicare al cliente."),
        QStringLiteral(
            "Ogni scheda descrive un servizio: il codice identificativo, la tipologia e la descrizione, la "
            "tariffa ordinaria e quella scontata, le eventuali spese accessorie, la persona addetta al servizio "
            "con il suo codice fiscale, il telefono preferenziale e l'indirizzo e-mail, gli uffici interessati, "
            "i requisiti necessari, i documenti richiesti, le modalità di pagamento, i tempi occorrenti e le "
            "note."),
        QStringLiteral(
            "Spuntando la casella \"Tariffa scontata\" si indica che il servizio viene fornito a tariffa "
            "scontata: tutti i servizi così contrassegnati compaiono nel riepilogo dei servizi con tariffa "
            "scontata, che si apre con il pulsante raffigurante una mano con una moneta."),
        QStringLiteral(
            "Nella parte inferiore della scheda si indica il file del modulo di richiesta del servizio da far "
            "firmare al cliente: il pulsante Sfoglia permette di sceglierlo e il pulsante Apri di aprirlo. Con il "
            "pulsante degli allegati è inoltre possibile collegare alla scheda fino a tre ulteriori file, "
            "ciascuno con una breve descrizione."),
        QStringLiteral(
            "I dati della persona addetta al servizio possono essere importati dall'Anagrafica Clienti con la "
            "freccia rossa accanto al suo nome: il nome, il codice fiscale, il telefono preferenziale e "
            "l'indirizzo e-mail vengono copiati nella scheda. Il pulsante accanto al codice fiscale ne controlla "
            "la correttezza; un codice composto di sole cifre viene controllato come partita IVA."),
        QStringLiteral(
            "Per inserire un nuovo servizio premere Nuovo, compilare i campi e premere Salva. Sono obbligatori il "
            "codice identificativo, la tipologia, la descrizione e le due tariffe, che in una nuova scheda il "
            "programma propone pari a 0,00. Per aggiornare una scheda basta richiamarla con la ricerca oppure "
            "scorrendo l'archivio con le frecce di navigazione, modificarne i dati e premere di nuovo Salva."),
        QStringLiteral(
            "Per registrare un servizio simile a uno già presente in archivio conviene richiamare quest'ultimo e "
            "premere Duplica: la scheda resta compilata, tariffe comprese, ma senza il codice identificativo, il "
            "modulo di richiesta e gli allegati. Dopo aver indicato il nuovo codice e apportato le modifiche "
            "necessarie, premendo Salva la scheda viene inserita in archivio come nuovo servizio."),
        QStringLiteral(
            "La ricerca consente di trovare i servizi impostando più filtri contemporaneamente, anche con chiavi "
            "parziali: ad esempio tutti i servizi di una certa tipologia che richiedono determinati documenti. "
            "Con un doppio clic su un risultato la scheda viene caricata nella finestra, e l'elenco dei "
            "risultati può essere stampato."),
        QStringLiteral(
            "L'intero tariffario può essere esportato in un foglio di Microsoft Excel, e la scheda del servizio "
            "visualizzata può essere stampata."),
    });
}

// Three paragraphs on the export window: the .XLS format and programs that read it, the click on
// the Excel icon with its confirmation and the offer to open the file, and saving the file under a
// chosen name.
QString ExpTariffarioHelpText()
{
    return Paragraphs({
        QStringLiteral(
            "Il comando di esportazione scrive l'intero tariffario dei servizi in un foglio elettronico, che può "
            "essere aperto con qualsiasi programma in grado di leggere il formato .XLS, ad esempio Microsoft "
            "Office, LibreOffice o Apache OpenOffice."),
        QStringLiteral(
            "Aperta la finestra con la griglia dei dati, basta fare clic sull'icona di Excel e confermare "
            "l'esportazione: il file viene creato subito e, rispondendo sì alla domanda successiva, viene "
            "aperto."),
        QStringLiteral(
            "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome a "
            "scelta."),
    });
}
