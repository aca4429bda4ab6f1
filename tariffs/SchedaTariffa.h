#pragma once

#include "common/records/RecordLayout.h"

// A service of the tariff list, in Tariffario.pro.
#define CAUSARIA_SCHEDA_TARIFFA(FIELD) \
    FIELD(ID, 20) \
    FIELD(Tipologia, 50) \
    FIELD(Descrizione, 250) \
    FIELD(Ordinaria, 15) \
    FIELD(Scontata, 15) \
    FIELD(Spese, 250) \
    FIELD(Persona, 50) \
    FIELD(CodFisc, 16) \
    FIELD(Recapito, 50) \
    FIELD(Email, 50) \
    FIELD(Uffici, 250) \
    FIELD(Requisiti, 250) \
    FIELD(Documenti, 250) \
    FIELD(Pagamento, 250) \
    FIELD(Tempi, 250) \
    FIELD(Note, 250) \
    FIELD(Copia, 250) \
    FIELD(TarScontata, 2) \
    CAUSARIA_ATTACHMENT_SLOTS(FIELD)

namespace SchedaTariffa {

CAUSARIA_RECORD_KIND(CAUSARIA_SCHEDA_TARIFFA, 4042)
inline constexpr char FileName[] = "Tariffario.pro";

// The tariff archive: FileName in the program folder.
QString ArchivePath();

} // namespace SchedaTariffa
