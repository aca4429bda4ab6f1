/*
 * Holds the text of the program's general help as an array of paragraphs and returns it as one
 * string. The paragraphs run in the order the help shows them. They start with what the program
 * is, then cover the client registry, the tariff list, case management, the service register, the
 * fee summary, deadlines and appointments, and the protocol register. The access password comes
 * next, and network use and closing come last. OverviewHelpText reads them as UTF-8 and joins them
 * with CR LF CR LF, the separator the manual splits on, so each array entry becomes exactly one
 * paragraph. A compile-time count stops the build if the array and its stated size drift apart.
 */
#include "shell/OverviewHelp.h"

#include <QStringList>

#include <iterator>

namespace {
// One entry per paragraph, in the order the launcher's help shows them.
const char *const paragraphs[] = {
    // What the program is.
    "Causaria è il software pensato per gli avvocati e per gli studi legali che desiderano "
    "gestire in modo semplice e ordinato le pratiche dei propri clienti, i compensi, le "
    "scadenze e gli appuntamenti, il protocollo dei documenti e il tariffario dei servizi "
    "offerti dallo studio.",

    "Il programma è composto da sei applicazioni che dialogano tra loro: 1) l'anagrafica "
    "dei clienti, con i relativi documenti digitali; 2) il tariffario dei servizi, con le "
    "tariffe ordinarie e scontate; 3) la gestione delle pratiche, con i dati generali e "
    "giudiziali, le attività svolte, il calendario delle udienze, i documenti prodotti e lo "
    "stato dei pagamenti; 4) le scadenze e gli appuntamenti, con l'avviso sonoro e visivo "
    "di quelli imminenti; 5) il registro dei servizi resi, con il riepilogo dei "
    "compensi per qualsiasi periodo dell'anno; 6) il protocollo dei documenti in entrata, in "
    "uscita e interni.",

    // Client registry.
    "L'Anagrafica Clienti è la fonte da cui le altre applicazioni importano i dati dei "
    "clienti, così da non doverli digitare più volte. Può essere usata anche come una "
    "comoda rubrica: dalla scheda di ogni cliente è possibile inviare un messaggio di posta "
    "elettronica e controllare la correttezza dei codici inseriti.",

    "Per ogni cliente si possono registrare i dati anagrafici, il codice fiscale e la "
    "partita IVA, l'indirizzo di residenza, i recapiti telefonici e di posta elettronica, "
    "gli estremi del documento di identità, le coordinate bancarie, i dati della carta di "
    "credito, i servizi richiesti e le note.",

    "Se il cliente ha concordato un pagamento a rate, la scheda ne conserva il piano: la "
    "data della prossima scadenza, l'importo complessivo, l'importo della rata, la "
    "periodicità, la data di inizio e i giorni di preavviso. Un apposito elenco mostra in "
    "qualsiasi momento i clienti con rate in scadenza o già scadute.",

    "Ogni cliente dispone di una propria cartella dei documenti, nella quale conservare le "
    "copie digitali di tutto ciò che lo riguarda; alla scheda si possono inoltre allegare "
    "fino a tre file di consultazione frequente, ciascuno con una breve descrizione.",

    "Per registrare un nuovo cliente si preme Nuovo, si compilano i campi e si preme Salva; "
    "sono obbligatori il cognome e il nome, oltre alle date del pagamento rateale e ai giorni "
    "di preavviso, che il programma propone già compilati. Per modificare una scheda già registrata basta "
    "richiamarla con la ricerca o con le frecce di scorrimento, correggere i dati e salvare "
    "di nuovo.",

    "Accanto ai campi dei codici si trovano i pulsanti di controllo: il codice fiscale, il "
    "numero della carta, il codice IBAN e la partita IVA vengono verificati all'istante e, "
    "per una partita IVA valida, viene indicato anche l'ufficio IVA di competenza. Il "
    "pulsante della posta elettronica apre un nuovo messaggio indirizzato al cliente.",

    "La ricerca accetta anche chiavi parziali e più filtri contemporaneamente; i risultati "
    "possono essere stampati. L'intero archivio può essere esportato in un foglio di "
    "Microsoft Excel e la scheda del cliente visualizzato può essere stampata.",

    // Tariff list.
    "Il Tariffario Servizi raccoglie i servizi offerti dallo studio, ciascuno con la "
    "propria tariffa ordinaria e l'eventuale tariffa scontata. I servizi del tariffario "
    "possono essere importati nel registro dei servizi e nello scadenzario senza doverli "
    "digitare di nuovo.",

    "Per ogni servizio si registrano il codice identificativo, la tipologia, la "
    "descrizione, la tariffa ordinaria e quella scontata, la persona incaricata con il "
    "codice fiscale, il telefono e la posta elettronica, gli uffici coinvolti, i requisiti, "
    "i documenti richiesti, le modalità di pagamento, i tempi necessari e le note.",

    "La casella della tariffa scontata indica i servizi per i quali è prevista una "
    "riduzione del prezzo; un apposito elenco riporta tutti i servizi scontati con le due "
    "tariffe a confronto.",

    "A ogni servizio si può collegare il file del modulo di richiesta, che si apre con un "
    "semplice clic, e fino a tre file allegati di consultazione frequente.",

    "I dati della persona incaricata del servizio possono essere importati direttamente "
    "dall'Anagrafica Clienti; il suo codice fiscale può essere controllato con l'apposito "
    "pulsante.",

    "Per inserire un nuovo servizio si preme Nuovo, si compilano i campi e si preme Salva; "
    "se manca un dato obbligatorio il programma lo segnala e porta il cursore sul campo da "
    "completare.",

    "Il comando Duplica prepara una nuova scheda che riprende i dati di quella "
    "visualizzata: basta digitare un nuovo codice identificativo e salvare. È il modo più "
    "rapido per inserire servizi simili tra loro.",

    "La ricerca trova i servizi anche con chiavi parziali e con più filtri "
    "contemporaneamente; la scheda trovata si apre con un doppio clic sul risultato.",

    "L'intero tariffario può essere esportato in un foglio di Microsoft Excel e la scheda "
    "del servizio visualizzato può essere stampata.",

    // Case management.
    "La Gestione Pratiche permette di tenere un fascicolo elettronico dettagliato per ogni "
    "pratica seguita dallo studio per conto dei suoi clienti.",

    "Il fascicolo è diviso in sei sezioni: Dati generali, Dati giudiziali, Attività svolte, "
    "Calendario udienze, Documenti prodotti e Stato pagamenti; si passa dall'una all'altra "
    "con un clic sulla relativa linguetta.",

    "Per aprire una nuova pratica si preme Nuovo, si compilano le sezioni e si preme Salva; "
    "il nome della pratica e la data di apertura sono obbligatori. Una pratica registrata si "
    "modifica dopo averla richiamata con la ricerca o con le frecce di scorrimento.",

    "La sezione Dati generali raccoglie il nome e la categoria della pratica, le date, i "
    "numeri di protocollo e di archivio, i dati del cliente e della controparte con i "
    "rispettivi legali e le note. Quando la pratica è conclusa si spunta la casella "
    "\"Pratica chiusa\".",

    "I dati del cliente e della controparte possono essere digitati oppure importati "
    "dall'Anagrafica Clienti con il pulsante a forma di freccia posto accanto al nome.",

    "La sezione Dati giudiziali contiene il registro, l'atto, l'autorità giudiziaria, i "
    "giudici, la domanda, la sentenza, l'eventuale impugnazione e i dati relativi "
    "all'antiriciclaggio.",

    "La tabella Attività svolte elenca, riga per riga, le prestazioni eseguite per la "
    "pratica: una traccia preziosa anche al momento di calcolare il compenso finale.",

    "La tabella Calendario udienze riporta le udienze fissate; si consiglia di annotare le "
    "udienze future anche nello scadenzario, per ricevere l'avviso in tempo utile.",

    "La tabella Documenti prodotti elenca gli atti e i documenti della pratica; le loro "
    "copie digitali si conservano nella cartella della pratica, che si apre con l'icona "
    "della cartella gialla e nella quale basta trascinare i file.",

    "La tabella Stato pagamenti registra gli importi richiesti e versati; si consiglia di "
    "annotare ogni servizio pagato anche nel registro dei servizi.",

    "La ricerca delle pratiche accetta più filtri contemporaneamente e anche chiavi "
    "parziali.",

    "A ogni pratica si possono allegare fino a tre documenti di consultazione frequente; "
    "tutti gli altri documenti trovano posto nella cartella della pratica.",

    "Il pulsante con l'orologio mostra l'elenco delle pratiche ancora aperte, cioè di tutte "
    "quelle in cui la casella \"Pratica chiusa\" non è spuntata.",

    "La scheda della pratica visualizzata può essere stampata e l'intero archivio delle "
    "pratiche può essere esportato in un foglio di Microsoft Excel.",

    // Service register.
    "Il Registro Servizi annota, anno per anno, i servizi resi ai clienti con i relativi "
    "compensi, e ne ricava i riepiloghi per qualsiasi periodo.",

    "Per ogni servizio reso si registrano il codice, la tipologia e la descrizione del "
    "servizio, il compenso, le date della richiesta e dell'esecuzione, le modalità di "
    "pagamento, il cliente con il codice fiscale, lo stato di avanzamento del lavoro, gli "
    "uffici contattati, i documenti prodotti, le questioni in sospeso e le note.",

    "Il servizio può essere importato dal Tariffario Servizi, a scelta con la tariffa "
    "ordinaria o con quella scontata.",

    "Anche i dati del cliente possono essere importati dall'Anagrafica Clienti con un "
    "semplice clic.",

    "A ogni servizio si può collegare il file della fattura rilasciata al cliente, oltre a "
    "tre file allegati di consultazione frequente.",

    "All'apertura il registro chiede l'anno su cui lavorare; scelto l'anno, si preme Nuovo, "
    "si compilano i campi e si preme Salva.",

    "Il comando Duplica prepara una nuova scheda con i dati di quella visualizzata, così da "
    "registrare rapidamente servizi ripetuti.",

    "La ricerca trova i servizi resi anche con chiavi parziali e con più filtri "
    "contemporaneamente.",

    "La casella \"Pagato\" indica i servizi già saldati dal cliente; un apposito elenco "
    "mostra tutti i servizi non ancora pagati.",

    "Il registro dell'anno può essere esportato in un foglio di Microsoft Excel e la scheda "
    "del servizio visualizzato può essere stampata.",

    // Fee summary.
    "Il Riepilogo Compensi, che si apre dalla finestra di scelta dell'anno del registro dei "
    "servizi, calcola i compensi dei servizi resi in un periodo dell'anno, per tutti i "
    "clienti oppure per uno solo, per tutti i servizi oppure per un solo tipo.",

    "Per ottenere un riepilogo si indica l'anno, si filtra eventualmente per codice fiscale "
    "del cliente e per tipo di servizio, e si sceglie l'intervallo delle date di richiesta.",

    "Il riepilogo elenca i servizi che rispondono ai criteri indicati, con i rispettivi "
    "compensi, e ne mostra il totale.",

    "Lasciando vuoti i filtri, il riepilogo comprende tutti i clienti e tutti i servizi del "
    "periodo; il risultato può essere stampato.",

    // Deadlines and appointments.
    "Lo Scadenzario raccoglie le scadenze e gli appuntamenti dello studio, anno per anno, e "
    "avvisa per tempo di quelli imminenti.",

    "Per registrare una nuova scadenza si preme Nuovo, si compilano i campi e si preme "
    "Salva; se manca un dato obbligatorio il programma lo segnala. I dati del cliente e "
    "del servizio possono essere importati dall'Anagrafica Clienti e dal Tariffario "
    "Servizi.",

    "Le scadenze che si ripetono si registrano in un attimo con il comando Duplica, che "
    "prepara una nuova scheda con i dati di quella visualizzata: basta indicare la nuova "
    "data e l'ora e salvare.",

    "Per ogni scadenza si possono indicare i giorni di preavviso: ogni volta che lo "
    "scadenzario viene aperto, se una scadenza è vicina, un'immagine di avviso e un segnale "
    "sonoro la ricordano, e l'elenco delle scadenze imminenti diventa disponibile.",

    "La casella \"Appuntamento da confermare\" contrassegna gli appuntamenti che attendono "
    "una conferma; l'elenco \"Da confermare\" li mostra tutti.",

    "Lo scadenzario tiene traccia anche dei pagamenti: spuntando la casella \"Pagamento "
    "effettuato\" si registra il saldo, e gli elenchi \"Effettuati\" e \"Da effettuare\" "
    "mostrano i pagamenti già eseguiti e quelli ancora dovuti.",

    "Per ogni giorno si possono registrare tutte le scadenze necessarie, che vengono "
    "presentate in ordine cronologico; si possono visualizzare gli impegni di un giorno o di "
    "un intero mese e l'elenco dei pagamenti effettuati.",

    "La ricerca trova le scadenze anche con chiavi parziali e con più filtri "
    "contemporaneamente.",

    "Le scadenze dell'anno, del giorno, del mese e quelle imminenti possono essere esportate "
    "in un foglio di Microsoft Excel.",

    // Protocol register.
    "Il Protocollo Documenti registra i documenti in entrata, in uscita e interni dello "
    "studio; ogni anno ha un proprio archivio, che si sceglie all'apertura.",

    "Premendo Nuovo il programma propone automaticamente il numero di protocollo successivo "
    "e la data di oggi; il numero iniziale e l'indicazione dell'anno solare si impostano con "
    "il comando di numerazione.",

    "Compilata la scheda, si preme Salva per registrarla; una scheda già registrata si "
    "aggiorna richiamandola, correggendo i dati e salvando di nuovo.",

    "Per ogni documento si registrano il numero di protocollo, la data di registrazione, "
    "l'ufficio e l'operatore che lo hanno protocollato, il tipo (in entrata, in uscita o "
    "interno), la categoria, l'oggetto, il mittente e il destinatario con i rispettivi "
    "indirizzi e alcune note descrittive.",

    "A ogni registrazione si può collegare la copia digitale del documento, che si apre con "
    "un semplice clic.",

    "Il riepilogo per intervallo di tempo elenca i documenti protocollati tra due date e "
    "può essere esportato in un foglio di Microsoft Excel.",

    "La ricerca trova i documenti protocollati anche con chiavi parziali e con più filtri "
    "contemporaneamente.",

    "La scheda del documento visualizzato può essere stampata e il protocollo dell'anno può "
    "essere esportato in un foglio di Microsoft Excel.",

    // Access password.
    "L'accesso a Causaria è protetto da una password, che può essere cambiata in qualsiasi "
    "momento dalla finestra di accesso con il pulsante \"Cambia Password\"; si consiglia di "
    "sceglierne una di almeno otto caratteri. Al primo accesso dopo ogni installazione la "
    "password da utilizzare è: girasolebianco.",

    // Network, USB stick, closing.
    "Causaria può essere utilizzato anche in una rete locale: installato il programma in una "
    "cartella condivisa, gli archivi sono comuni a tutte le postazioni dello studio.",

    "Il programma funziona anche da una chiavetta USB: basta copiarvi la cartella del "
    "programma. La stessa copia è anche il modo più rapido per fare il backup di tutti gli "
    "archivi.",

    "Causaria è la soluzione ideale per gli avvocati che desiderano organizzare il lavoro "
    "dello studio con uno strumento completo e semplice, che non richiede quasi alcun tempo "
    "di apprendimento.",
};

// The count is checked at compile time, so adding or removing a paragraph stops the build until
// this number is changed too. Since the count is 67, the joined text is never empty.
static_assert(std::size(paragraphs) == 67, "the overview help has 67 paragraphs");
} // namespace

// Builds the text afresh from the static array on every call; nothing is kept between calls.
QString OverviewHelpText()
{
    // The list is filled in array order, one part per paragraph, before the single join at the
    // end.
    QStringList parts;
    // fromUtf8 reads the bytes as UTF-8, which the accented letters such as è and à need. Each
    // paragraph is one literal made of adjacent pieces that the compiler joins, so nothing is
    // added inside a paragraph beyond the spaces the pieces already hold.
    for (const char *paragraph : paragraphs)
        parts.append(QString::fromUtf8(paragraph));
    // With 67 paragraphs the result holds 66 separators and none at the start or end. Splitting it
    // on the same separator gives back the 67 paragraphs, one per array entry.
    return parts.join(QStringLiteral("\r\n\r\n"));
}
