/*
 * Returns the help texts of the deadline grids as single strings, one paragraph per literal. The
 * view text covers how the imminent list is opened, which deadlines it holds given their notice
 * days, the calendar's day and month buttons, the date and time order of all three lists, and
 * export from the window. The export text covers writing a whole year to a spreadsheet file and
 * opening it.
 */
#include "deadlines/DeadlineGridHelp.h"

#include <QStringList>

QString VistaScadenzeHelpText()
{
    // join puts the blank-line CRLF pair only between paragraphs, so the text ends without a line
    // break.
    return QStringList{
        QStringLiteral(
            "L'elenco delle scadenze imminenti si apre con il pulsante OK nella schermata iniziale dell'archivio "
            "Scadenze e Appuntamenti. Il pulsante è attivo soltanto quando nell'anno in corso ci sono scadenze o "
            "appuntamenti per cui è arrivato il momento dell'avviso."),
        QStringLiteral(
            "Per ogni scadenza l'elenco tiene conto dei giorni di preavviso indicati nella scheda: una scadenza "
            "compare a partire dal giorno in cui inizia il preavviso fino al giorno stesso della scadenza. Per "
            "questo motivo l'elenco può contenere anche scadenze ancora lontane nel tempo, se per esse è stato "
            "chiesto un preavviso lungo."),
        QStringLiteral(
            "I due pulsanti posti sotto il calendario mostrano invece tutte le scadenze e gli appuntamenti del "
            "giorno oppure del mese selezionato nel calendario, anche di un anno diverso da quello in corso."),
        QStringLiteral(
            "In tutti e tre gli elenchi le scadenze sono disposte in ordine di data e di ora, qualunque sia "
            "l'ordine in cui le schede sono state inserite in archivio."),
        QStringLiteral(
            "Ogni elenco può essere esportato in un foglio elettronico facendo clic sull'icona di Excel posta in "
            "alto nella finestra."),
    }.join(QStringLiteral("\r\n\r\n"));
}

// Joined the same way as the view text, so both are laid out alike.
QString ExpScadenzarioHelpText()
{
    return QStringList{
        QStringLiteral(
            "Con il comando Esporta archivio tutte le scadenze e tutti gli appuntamenti di un anno solare vengono "
            "riportati in un foglio elettronico nel formato .XLS, che i più diffusi programmi per ufficio, come "
            "Microsoft Office, LibreOffice o Apache OpenOffice, sono in grado di aprire."),
        QStringLiteral(
            "Nella finestra che mostra la griglia delle schede è sufficiente fare clic sull'icona di Excel: dopo "
            "la conferma il file viene scritto immediatamente e il programma chiede se si desidera aprirlo."),
        QStringLiteral(
            "Una volta aperto, il foglio può essere salvato dove si preferisce, con il nome che si ritiene più "
            "adatto."),
    }.join(QStringLiteral("\r\n\r\n"));
}
