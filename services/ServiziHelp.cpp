/*
 * Returns the user help of the service register as one text of ten paragraphs joined by blank
 * lines. The paragraphs cover, in order, the register's purpose, the card's fields, the imports
 * from the fee list and the client register, the invoice and attachments, and new and updated
 * cards. They then cover Duplica, Trova, the paid box with the unpaid list, and export and print.
 */
#include "services/ServiziHelp.h"

#include <QStringList>

QString ServiziHelpText()
{
    // The second paragraph names the card's contents broadly in the order of the SchedaServizio
    // record. The sixth lists the required fields as plain text, and nothing here ties that list
    // to any check in code.
    const QStringList paragraphs = {
        QStringLiteral(
            "Il Registro Servizi di Causaria conserva, anno per anno, la storia dei servizi prestati ai clienti "
            "dello studio. Grazie alla funzione di ricerca è possibile consultare in qualsiasi momento i servizi "
            "resi e i compensi pattuiti, per esempio per ritrovare tutte le prestazioni svolte per un cliente o "
            "tutti i servizi di un certo tipo."),
        QStringLiteral(
            "Ogni scheda descrive un servizio: il codice identificativo, la tipologia e la descrizione, la tariffa "
            "applicata, la data della richiesta e quella dell'espletamento, le modalità di pagamento, i dati del "
            "cliente (cognome e nome, codice fiscale, denominazione della ditta e partita IVA), lo stato di "
            "avanzamento del lavoro, gli uffici contattati, i documenti prodotti, le questioni ancora in sospeso "
            "e le note."),
        QStringLiteral(
            "I dati principali del servizio (codice, tipologia, descrizione, modalità di pagamento e tariffa) si "
            "possono importare dal Tariffario Servizi senza digitarli di nuovo: il pulsante con la freccia rossa "
            "accanto al codice ID importa il servizio con la tariffa ordinaria, quello con la mano e la moneta lo "
            "importa con la tariffa scontata. I dati importati restano modificabili."),
        QStringLiteral(
            "Allo stesso modo i dati del cliente (cognome e nome, codice fiscale, denominazione della ditta e "
            "partita IVA) si possono importare dall'Anagrafica Clienti con il piccolo pulsante con la freccia "
            "rossa posto accanto al nome del cliente."),
        QStringLiteral(
            "In fondo alla scheda si può allegare il file della fattura rilasciata al cliente: il pulsante "
            "Sfoglia... permette di sceglierlo e il pulsante Apri di consultarlo in seguito. Con il comando "
            "Allegati si possono collegare alla scheda fino a tre ulteriori documenti, ciascuno con una breve "
            "descrizione; i collegamenti vengono registrati premendo Salva."),
        QStringLiteral(
            "Per registrare un nuovo servizio, dopo aver scelto l'anno dell'archivio, premere Nuovo, compilare i "
            "campi e premere Salva. Sono obbligatori il codice ID, la tipologia, la descrizione, la tariffa, la "
            "data di richiesta, il nome e il codice fiscale del cliente; le date si scelgono dal calendario, che "
            "si apre facendo clic sul campo e premendo un tasto qualsiasi. Per aggiornare una scheda già "
            "registrata basta richiamarla con la ricerca o scorrendo l'archivio con le frecce di navigazione, "
            "modificarne i dati e premere di nuovo Salva."),
        QStringLiteral(
            "Il comando Duplica è utile per registrare un servizio simile a uno già archiviato: richiamata la "
            "scheda esistente, Duplica prepara una nuova scheda con gli stessi dati, la data odierna come data di "
            "richiesta e senza la fattura e gli allegati. Basta modificare ciò che cambia e premere Salva: la "
            "nuova scheda si aggiunge all'archivio e quella originale resta invariata."),
        QStringLiteral(
            "Il comando Trova consente di cercare le schede indicando uno o più filtri contemporaneamente, anche "
            "con chiavi parziali: per esempio tutti i servizi di una certa tipologia prestati a un determinato "
            "cliente. Con un doppio clic su un risultato la scheda viene caricata nella finestra."),
        QStringLiteral(
            "Quando il cliente salda il compenso, spuntare la casella Pagato e salvare la scheda. Il comando con "
            "il segno di spunta visualizza in qualsiasi momento l'elenco dei servizi non ancora saldati dai "
            "clienti."),
        QStringLiteral(
            "L'intero archivio dell'anno può essere esportato in un foglio di Microsoft Excel con il comando "
            "Esporta, e la scheda visualizzata può essere stampata con il comando Stampa."),
    };
    // Same separator as the other help texts, a blank line with CR LF ends, so the pages share one
    // form.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}
