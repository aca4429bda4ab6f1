/*
 * Lists a deadline record's twenty-five fields once, each name with its width, and hands that list
 * with 2318 to CAUSARIA_RECORD_KIND inside the SchedaScadenza namespace; Extension gives the
 * yearly archive's file ending.
 */
#pragma once

#include "common/records/RecordLayout.h"

// A deadline or appointment, in the yearly archive yyyy.sca; it has no attachments.
#define CAUSARIA_SCHEDA_SCADENZA(FIELD) \
    FIELD(Giorno, 2) \
    FIELD(Mese, 10) \
    FIELD(Anno, 4) \
    FIELD(Data, 10) \
    FIELD(OreApp, 2) \
    FIELD(MinutiApp, 2) \
    FIELD(Ora, 5) \
    FIELD(Avviso, 3) \
    FIELD(Cliente, 50) \
    FIELD(CodFisc, 16) \
    FIELD(Recapito, 50) \
    FIELD(ID, 20) \
    FIELD(Tipologia, 50) \
    FIELD(Descrizione, 250) \
    FIELD(Uffici, 250) \
    FIELD(Requisiti, 250) \
    FIELD(Documenti, 250) \
    FIELD(Persona, 50) \
    FIELD(Dettagli, 250) \
    FIELD(Pagamento, 250) \
    FIELD(Costo, 15) \
    FIELD(Spese, 250) \
    FIELD(Note, 250) \
    FIELD(DaConfermare, 2) \
    FIELD(Effettuata, 2)

namespace SchedaScadenza {

// The field names become constants such as SchedaScadenza::Data and SchedaScadenza::Avviso, which
// records are read by.
CAUSARIA_RECORD_KIND(CAUSARIA_SCHEDA_SCADENZA, 2318)
inline constexpr char Extension[] = ".sca";

} // namespace SchedaScadenza
