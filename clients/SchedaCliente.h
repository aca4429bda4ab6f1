/*
 * Declares the client record of Clienti.pro as an X-macro: each FIELD entry names a field and its
 * width, in record order, and the attachment slots close the list. CAUSARIA_RECORD_KIND expands
 * the list inside SchedaCliente. That expansion provides names such as Cognome and Scadenza and
 * the Table that Layout reads. FileName and ArchivePath complete the namespace.
 */
#pragma once

#include "common/records/RecordLayout.h"

// A client, in Clienti.pro.
#define CAUSARIA_SCHEDA_CLIENTE(FIELD) \
    FIELD(Cognome, 50) \
    FIELD(Nome, 50) \
    FIELD(CodFisc, 16) \
    FIELD(Sesso, 1) \
    FIELD(DataNasc, 10) \
    FIELD(ComuneNasc, 50) \
    FIELD(ProvNasc, 2) \
    FIELD(Iva, 11) \
    FIELD(Indirizzo, 50) \
    FIELD(Cap, 5) \
    FIELD(ComuneRes, 50) \
    FIELD(ProvRes, 2) \
    FIELD(Stato, 50) \
    FIELD(Familiari, 250) \
    FIELD(Recapito, 50) \
    FIELD(TelCasa, 50) \
    FIELD(TelCel, 50) \
    FIELD(TelUff, 50) \
    FIELD(Fax, 50) \
    FIELD(Email, 50) \
    FIELD(Qualifiche, 250) \
    FIELD(Professione, 50) \
    FIELD(Iban, 27) \
    FIELD(Intestatario, 50) \
    FIELD(Banca, 50) \
    FIELD(Carta, 50) \
    FIELD(ScadeCarta, 10) \
    FIELD(Prodotti, 250) \
    FIELD(Pagamento, 120) \
    FIELD(Note, 250) \
    FIELD(TipoDoc, 50) \
    FIELD(NumDoc, 50) \
    FIELD(EnteRil, 50) \
    FIELD(DataRil, 10) \
    FIELD(DataSca, 10) \
    FIELD(Codice, 30) \
    FIELD(Categoria, 50) \
    FIELD(Zona, 50) \
    FIELD(Acquisto, 50) \
    FIELD(Decorrenza, 10) \
    FIELD(Scadenza, 10) \
    FIELD(Preavviso, 3) \
    FIELD(Totale, 15) \
    FIELD(Frazionamento, 50) \
    FIELD(Rata, 50) \
    CAUSARIA_ATTACHMENT_SLOTS(FIELD)

namespace SchedaCliente {

CAUSARIA_RECORD_KIND(CAUSARIA_SCHEDA_CLIENTE, 4043)
inline constexpr char FileName[] = "Clienti.pro";

// The client archive: FileName in the program folder.
QString ArchivePath();

} // namespace SchedaCliente
