/*
 * Describes the printed card of one service and opens its print dialog. Rows pairs each printed
 * label with the object name of the service window's field whose text fills it. Member bundles
 * that list with the dialog's object name, window caption and card heading. The constructor hands
 * that bundle and the field reader to TfrmStampaScheda, and Open lets OpenCardPrint create the
 * dialog over the owner.
 */
#include "services/TfrmStampaServizio.h"

namespace {

// Each value memo is named like the service window's field it prints; the paid flag,
// the invoice and the attachments are not on the card.
const QList<CardRow> &Rows()
{
    // Built on the first call and shared by every later call; the order of the entries is the
    // order handed to CardRowsMember.
    static const QList<CardRow> rows = {
        {QStringLiteral("Codice ID servizio:"), QStringLiteral("txtID")},
        {QStringLiteral("Tipologia:"), QStringLiteral("txtTipologia")},
        {QStringLiteral("Descrizione:"), QStringLiteral("txtDescrizione")},
        {QStringLiteral("Tariffa:"), QStringLiteral("txtTariffa")},
        {QStringLiteral("Data richiesta:"), QStringLiteral("txtDataRic")},
        {QStringLiteral("Data espletamento:"), QStringLiteral("txtDataEsp")},
        {QStringLiteral("Modalità di pagamento:"), QStringLiteral("txtPagamento")},
        {QStringLiteral("Cognome e nome Cliente:"), QStringLiteral("txtCliente")},
        {QStringLiteral("Codice fiscale:"), QStringLiteral("txtCodFisc")},
        {QStringLiteral("Denominazione Ditta:"), QStringLiteral("txtDitta")},
        {QStringLiteral("Partita IVA:"), QStringLiteral("txtIva")},
        {QStringLiteral("Stato avanzamento:"), QStringLiteral("txtStato")},
        {QStringLiteral("Uffici contattati:"), QStringLiteral("txtUffici")},
        {QStringLiteral("Documenti prodotti:"), QStringLiteral("txtDocumenti")},
        {QStringLiteral("Questioni in sospeso:"), QStringLiteral("txtQuestioni")},
        {QStringLiteral("Note:"), QStringLiteral("txtNote")},
    };
    return rows;
}

} // namespace

CardPrintMember TfrmStampaServizio::Member()
{
    // Each call makes a fresh bundle, but always over the same shared rows.
    return CardRowsMember(QStringLiteral("frmStampaServizio"), QStringLiteral("Scheda Servizio"),
                          QStringLiteral("SCHEDA SERVIZIO PRESTATO"), Rows());
}

TfrmStampaServizio::TfrmStampaServizio(QWidget *owner, FieldReader reader)
    : TfrmStampaScheda(owner, Member(), std::move(reader))
{
}

void TfrmStampaServizio::Open(QWidget *owner, FieldReader reader)
{
    OpenCardPrint<TfrmStampaServizio>(owner, std::move(reader));
}
