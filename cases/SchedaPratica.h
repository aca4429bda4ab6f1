#pragma once

#include "common/records/RecordLayout.h"

// A case file, in Pratiche.pro: the single fields, then the four tables of 18 rows
// stored column by column (row r of a column right after row r - 1), then the closed
// flag and the attachment slots.
#define CAUSARIA_SCHEDA_PRATICA_SINGLE(FIELD) \
    FIELD(Pratica, 120) \
    FIELD(Categoria, 50) \
    FIELD(DataInizio, 10) \
    FIELD(DataFine, 10) \
    FIELD(Oggetto, 250) \
    FIELD(Stato, 50) \
    FIELD(ProtocolloInt, 30) \
    FIELD(ProtocolloGen, 30) \
    FIELD(NumArchivio, 30) \
    FIELD(Posizione, 30) \
    FIELD(DataArc, 10) \
    FIELD(Dettagli, 250) \
    FIELD(Tariffa, 50) \
    FIELD(Cliente, 50) \
    FIELD(CodFiscCli, 16) \
    FIELD(DittaCli, 50) \
    FIELD(IvaCli, 11) \
    FIELD(Difensore, 50) \
    FIELD(TelDifensore, 30) \
    FIELD(Controparte, 50) \
    FIELD(CodFiscCon, 16) \
    FIELD(DittaCon, 50) \
    FIELD(IvaCon, 11) \
    FIELD(Avversario, 50) \
    FIELD(TelAvversario, 30) \
    FIELD(Soggetti, 250) \
    FIELD(Questioni, 250) \
    FIELD(Note, 250) \
    FIELD(Registro, 50) \
    FIELD(Atto, 50) \
    FIELD(Deposito, 50) \
    FIELD(RG, 30) \
    FIELD(Autorita, 50) \
    FIELD(Foro, 50) \
    FIELD(Ufficio, 50) \
    FIELD(Sezione, 30) \
    FIELD(Istruttore, 50) \
    FIELD(Ruolo, 50) \
    FIELD(Giudice, 50) \
    FIELD(Grado, 30) \
    FIELD(DataIsc, 10) \
    FIELD(Comparizione, 50) \
    FIELD(Contributo, 50) \
    FIELD(Mediazione, 50) \
    FIELD(Valore, 50) \
    FIELD(Domanda, 250) \
    FIELD(Mezzi, 250) \
    FIELD(Attore, 120) \
    FIELD(Convenuto, 120) \
    FIELD(Sentenza, 250) \
    FIELD(DataSen, 10) \
    FIELD(Ricorso, 250) \
    FIELD(DataRic, 10) \
    FIELD(Antiriciclaggio, 250)

#define CAUSARIA_SCHEDA_PRATICA_COLUMNS(FIELD) \
    FIELD(ProtDoc, 16) \
    FIELD(DataDoc, 10) \
    FIELD(OggettoDoc, 120) \
    FIELD(MittenteDoc, 50) \
    FIELD(DestinatarioDoc, 50) \
    FIELD(DataUd, 10) \
    FIELD(OraUd, 5) \
    FIELD(OggettoUd, 120) \
    FIELD(LuogoUd, 50) \
    FIELD(GiudiceUd, 50) \
    FIELD(DataAtt, 10) \
    FIELD(DescAtt, 120) \
    FIELD(PersonaAtt, 50) \
    FIELD(EsitoAtt, 50) \
    FIELD(DataPag, 10) \
    FIELD(CausalePag, 120) \
    FIELD(ModalitaPag, 50) \
    FIELD(ImportoPag, 15)

#define CAUSARIA_SCHEDA_PRATICA_CLOSING(FIELD) \
    FIELD(Chiusa, 2) \
    CAUSARIA_ATTACHMENT_SLOTS(FIELD)

#define CAUSARIA_PRATICA_COLUMN_SPEC(name, width) FieldSpec{#name, width, Rows},

namespace SchedaPratica {

inline constexpr int Rows = 18;

enum Field : int { CAUSARIA_SCHEDA_PRATICA_SINGLE(CAUSARIA_FIELD_INDEX) FirstCell };
enum Column : int { CAUSARIA_SCHEDA_PRATICA_COLUMNS(CAUSARIA_FIELD_INDEX) ColumnCount };
// The fields after the tables; numbering resumes after the last cell.
enum ClosingField : int {
    BeforeClosing = FirstCell + ColumnCount * Rows - 1,
    CAUSARIA_SCHEDA_PRATICA_CLOSING(CAUSARIA_FIELD_INDEX) FieldCount
};

// The field index of a table cell, row 1 to 18; its name is the column's and the row
// as two digits ("OraUd02").
constexpr int Cell(Column column, int row)
{
    return FirstCell + column * Rows + row - 1;
}

inline constexpr FieldSpec Table[] = {
    CAUSARIA_SCHEDA_PRATICA_SINGLE(CAUSARIA_FIELD_SPEC)
    CAUSARIA_SCHEDA_PRATICA_COLUMNS(CAUSARIA_PRATICA_COLUMN_SPEC)
    CAUSARIA_SCHEDA_PRATICA_CLOSING(CAUSARIA_FIELD_SPEC)
};
inline constexpr int Size = RecordSizeOf(Table);
static_assert(Size == 22539, "record size");
static_assert(FieldCountOf(Table) == FieldCount && FieldCount == 385);
inline constexpr char FileName[] = "Pratiche.pro";

const RecordLayout &Layout();
// The case archive: FileName in the program folder.
QString ArchivePath();

} // namespace SchedaPratica
