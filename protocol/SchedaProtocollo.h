/*
 * Lists the fields of a protocol record, each with a number, and then the attachment slots, as one
 * X-macro. CAUSARIA_RECORD_KIND expands this list inside the SchedaProtocollo namespace, which
 * also gives the extension of the yearly archive files.
 */
#pragma once

#include "common/records/RecordLayout.h"

// A registered document, in the yearly archive yyyy.prt.
#define CAUSARIA_SCHEDA_PROTOCOLLO(FIELD) \
    FIELD(Numero, 16) \
    FIELD(Tipologia, 20) \
    FIELD(DataReg, 10) \
    FIELD(Ufficio, 50) \
    FIELD(Operatore, 50) \
    FIELD(Categoria, 50) \
    FIELD(Collocazione, 120) \
    FIELD(Oggetto, 250) \
    FIELD(DataSpe, 10) \
    FIELD(DataRic, 10) \
    FIELD(Formato, 50) \
    FIELD(Pagine, 12) \
    FIELD(Riferimenti, 250) \
    FIELD(Note, 250) \
    FIELD(Mittente, 120) \
    FIELD(RecapitoMit, 120) \
    FIELD(Destinatario, 120) \
    FIELD(RecapitoDes, 120) \
    FIELD(Copia, 250) \
    CAUSARIA_ATTACHMENT_SLOTS(FIELD)

namespace SchedaProtocollo {

CAUSARIA_RECORD_KIND(CAUSARIA_SCHEDA_PROTOCOLLO, 3403)
inline constexpr char Extension[] = ".prt";

} // namespace SchedaProtocollo
