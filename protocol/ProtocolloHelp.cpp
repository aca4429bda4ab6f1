/*
 * Builds the register's help text from eight Italian paragraphs joined into one string. The
 * register window and its year chooser both show it, so a change here reaches both. The paragraphs
 * follow the window's commands in turn, from choosing the year to printing and exporting.
 */
#include "protocol/ProtocolloHelp.h"

#include <QStringList>

QString ProtocolloHelpText()
{
    // In order, the paragraphs cover: the year chooser, New with its progressive numbering and the
    // N button, and saving. Then come the fields of a card, the digital copy with up to three
    // attachments, the summary over a date range with its Excel export, the multi-filter search,
    // and printing and export. The five required fields named here match the checks set in
    // TfrmProtocollo's constructor. The office and operator being remembered on leaving matches
    // formClose. Text changes should keep to what those handlers do.
    const QStringList paragraphs = {
        QStringLiteral(
            "Il Protocollo Documenti di Causaria tiene il registro dei documenti che lo studio riceve, spedisce o "
            "produce: la posta in entrata e in uscita, gli atti delle pratiche e i documenti interni. Il registro "
            "è diviso per anno solare e ogni anno ha un archivio a sé. Aprendo il protocollo, il programma chiede "
            "l'anno su cui lavorare e propone quello in corso; per consultare o completare il registro di un altro "
            "anno basta indicarne le quattro cifre e premere Apri."),
        QStringLiteral(
            "Premendo Nuovo si prepara una scheda vuota, alla quale il programma assegna il numero di protocollo e "
            "la data di registrazione odierna. La numerazione è progressiva: tiene conto dei documenti già "
            "registrati nell'archivio dell'anno e riparte da 1 a ogni anno solare. Con il pulsante contrassegnato "
            "dalla lettera N si può far partire la numerazione da un numero superiore a 1 e, spuntando l'apposita "
            "casella, far seguire a ogni numero l'anno solare (per esempio 15/2026). Per sfruttare la numerazione "
            "automatica occorre quindi premere Nuovo prima di compilare la scheda; il numero proposto può comunque "
            "essere modificato prima del salvataggio."),
        QStringLiteral(
            "Il pulsante Salva registra la scheda in archivio. Per salvarla è necessario indicare il numero di "
            "protocollo, la data di registrazione, la categoria, l'oggetto e la tipologia di posta. Per aggiornare "
            "una scheda già registrata basta richiamarla con la ricerca oppure scorrendo l'archivio con le frecce "
            "di navigazione, apportare le modifiche e premere di nuovo Salva."),
        QStringLiteral(
            "Ogni scheda descrive il documento protocollato: la tipologia di posta (in entrata, in uscita o "
            "interna), la categoria, l'oggetto, la collocazione del documento cartaceo, le date di spedizione e di "
            "ricezione, il formato e il numero di pagine, i riferimenti ad altri documenti, le note, il mittente e "
            "il destinatario con i rispettivi recapiti. L'ufficio e l'operatore che registrano il documento "
            "vengono memorizzati automaticamente all'uscita dalla schermata e riproposti alla successiva apertura, "
            "così da non doverli digitare a ogni registrazione."),
        QStringLiteral(
            "Nella parte inferiore della schermata si collega alla scheda la copia digitale del documento: il "
            "pulsante Sfoglia... permette di scegliere il file e il pulsante Apri lo apre con il programma "
            "associato. Con il pulsante degli allegati è inoltre possibile collegare alla scheda fino a tre "
            "ulteriori documenti, ciascuno con una breve descrizione. Come ogni altro dato della scheda, i "
            "collegamenti vengono registrati premendo Salva."),
        QStringLiteral(
            "Il pulsante del riepilogo, raffigurato da una griglia, elenca i documenti protocollati in un qualsiasi "
            "intervallo di tempo dell'anno: indicate la data di inizio e quella di fine, il programma mostra i "
            "documenti registrati in quel periodo, e l'elenco così ottenuto può essere esportato in un foglio di "
            "Microsoft Excel."),
        QStringLiteral(
            "La ricerca permette di trovare i documenti usando più filtri contemporaneamente: si possono, per "
            "esempio, elencare tutti i documenti registrati da un certo operatore in una determinata categoria, "
            "per poi richiamare nella schermata la scheda che interessa."),
        QStringLiteral(
            "Infine, il pulsante Stampa permette di stampare la scheda del documento visualizzato, mentre il pulsante "
            "Esporta trasferisce l'intero archivio dell'anno in un file di Microsoft Excel, da conservare o da "
            "elaborare con un foglio di calcolo."),
    };
    // CR LF CR LF between paragraphs, the same separator ExpProtocolloHelpText uses inside its own
    // text.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}
