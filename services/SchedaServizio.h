/*
 * Declares the service card as an X-macro list of field names and widths, followed by the
 * attachment slots. CAUSARIA_RECORD_KIND expands that list inside the SchedaServizio namespace,
 * which is where the field names and Table used by the layout and the lists come from. Any change
 * to this list changes the record read and written by every user of these names.
 */
#pragma once

#include "common/records/RecordLayout.h"

// A service rendered, in the yearly archive yyyy.ser.
#define CAUSARIA_SCHEDA_SERVIZIO(FIELD) \
    FIELD(ID, 20) \
    FIELD(Tipologia, 50) \
    FIELD(Descrizione, 250) \
    FIELD(Tariffa, 15) \
    FIELD(DataRic, 10) \
    FIELD(DataEsp, 10) \
    FIELD(Pagamento, 250) \
    FIELD(Cliente, 50) \
    FIELD(CodFisc, 16) \
    FIELD(Ditta, 50) \
    FIELD(Iva, 11) \
    FIELD(Stato, 250) \
    FIELD(Uffici, 250) \
    FIELD(Documenti, 250) \
    FIELD(Questioni, 250) \
    FIELD(Note, 250) \
    FIELD(Copia, 250) \
    FIELD(Pagato, 2) \
    CAUSARIA_ATTACHMENT_SLOTS(FIELD)

namespace SchedaServizio {

CAUSARIA_RECORD_KIND(CAUSARIA_SCHEDA_SERVIZIO, 3758)
inline constexpr char Extension[] = ".ser";

} // namespace SchedaServizio
