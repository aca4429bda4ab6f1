/*
 * Sets up the tariff print card as a list of captions, each paired with the name of the tariff
 * window's field whose value prints beside it. CardRowsMember wraps that list with the dialog's
 * object name, its title and the card heading. The FieldReader passed in is how TfrmStampaScheda
 * fetches those values. Open builds and runs the dialog through OpenCardPrint.
 */
#include "tariffs/TfrmStampaTariffa.h"

namespace {

// Each value memo is named like the tariff window's field it prints.
const QList<CardRow> &Rows()
{
    // Built once, on the first call. Its sixteen rows end at Note, so the request form and the
    // discount check box of the tariff window do not appear on the card.
    static const QList<CardRow> rows = {
        {QStringLiteral("Codice ID servizio:"), QStringLiteral("txtID")},
        {QStringLiteral("Tipologia:"), QStringLiteral("txtTipologia")},
        {QStringLiteral("Descrizione:"), QStringLiteral("txtDescrizione")},
        {QStringLiteral("Tariffa ordinaria:"), QStringLiteral("txtOrdinaria")},
        {QStringLiteral("Tariffa scontata:"), QStringLiteral("txtScontata")},
        {QStringLiteral("Spese accessorie:"), QStringLiteral("txtSpese")},
        {QStringLiteral("Persona addetta:"), QStringLiteral("txtPersona")},
        {QStringLiteral("Codice fiscale:"), QStringLiteral("txtCodFisc")},
        {QStringLiteral("Tel. preferenziale:"), QStringLiteral("txtRecapito")},
        {QStringLiteral("Indirizzo e-mail:"), QStringLiteral("txtEmail")},
        {QStringLiteral("Uffici interessati:"), QStringLiteral("txtUffici")},
        {QStringLiteral("Requisiti necessari:"), QStringLiteral("txtRequisiti")},
        {QStringLiteral("Documenti richiesti:"), QStringLiteral("txtDocumenti")},
        {QStringLiteral("Modalità pagamento:"), QStringLiteral("txtPagamento")},
        {QStringLiteral("Tempi occorrenti:"), QStringLiteral("txtTempi")},
        {QStringLiteral("Note:"), QStringLiteral("txtNote")},
    };
    return rows;
}

} // namespace

CardPrintMember TfrmStampaTariffa::Member()
{
    return CardRowsMember(QStringLiteral("frmStampaTariffa"), QStringLiteral("Scheda Tariffa"),
                          QStringLiteral("SCHEDA TARIFFA SERVIZIO"), Rows());
}

TfrmStampaTariffa::TfrmStampaTariffa(QWidget *owner, FieldReader reader)
    : TfrmStampaScheda(owner, Member(), std::move(reader))
{
}

void TfrmStampaTariffa::Open(QWidget *owner, FieldReader reader)
{
    OpenCardPrint<TfrmStampaTariffa>(owner, std::move(reader));
}
