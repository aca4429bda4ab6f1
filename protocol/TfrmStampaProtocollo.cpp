/*
 * Describes the protocol card print and hands it to the shared card-print dialog. Member builds
 * the template from Rows, names one value memo per row and adds one computed value for the format
 * row. The constructor passes that member and the field reader to TfrmStampaScheda, and Open shows
 * it through OpenCardPrint. Rows is the single list behind both the template and the memo names,
 * so the two cannot drift apart.
 */
#include "protocol/TfrmStampaProtocollo.h"

#include "common/print/CardReading.h"
#include "common/print/ReportTemplates.h"

namespace {

// Each value memo is named like the register window's field it prints.
const QList<CardRow> &Rows()
{
    // Sixteen rows, each a printed label and the memo it fills; built once on first use and then
    // shared.
    static const QList<CardRow> rows = {
        {QStringLiteral("Protocollo n."), QStringLiteral("txtNumero")},
        {QStringLiteral("Data registrazione:"), QStringLiteral("txtDataReg")},
        {QStringLiteral("Ufficio:"), QStringLiteral("txtUfficio")},
        {QStringLiteral("Operatore:"), QStringLiteral("txtOperatore")},
        {QStringLiteral("Categoria:"), QStringLiteral("txtCategoria")},
        {QStringLiteral("Collocazione cartaceo:"), QStringLiteral("txtCollocazione")},
        {QStringLiteral("Oggetto:"), QStringLiteral("txtOggetto")},
        {QStringLiteral("Data spedizione:"), QStringLiteral("txtDataSpe")},
        {QStringLiteral("Data ricezione:"), QStringLiteral("txtDataRic")},
        {QStringLiteral("Formato:"), QStringLiteral("txtFormato")},
        {QStringLiteral("Riferimenti:"), QStringLiteral("txtRiferimenti")},
        {QStringLiteral("Mittente:"), QStringLiteral("txtMittente")},
        {QStringLiteral("Recapito mittente:"), QStringLiteral("txtRecapitoMit")},
        {QStringLiteral("Destinatario:"), QStringLiteral("txtDestinatario")},
        {QStringLiteral("Recapito destinatario:"), QStringLiteral("txtRecapitoDes")},
        {QStringLiteral("Note:"), QStringLiteral("txtNote")},
    };
    return rows;
}

} // namespace

CardPrintMember TfrmStampaProtocollo::Member()
{
    CardPrintMember member;
    member.objectName = QStringLiteral("frmStampaProtocollo");
    // The template is made on each call of makeTemplate, from the same shared rows.
    member.makeTemplate = [] {
        return MakeCardTemplate(QStringLiteral("Scheda Protocollo"), QStringLiteral("SCHEDA PROTOCOLLO DOCUMENTO"),
                                Rows());
    };
    // The memos follow the rows' order, one for each row.
    for (const CardRow &row : Rows())
        member.valueMemos.append(row.memo);
    // The format row carries the pages too, its text there even when both are empty.
    member.computed = {{QStringLiteral("txtFormato"), [](const FieldReader &read) {
                            // For format "A4" and pages "3" this gives "A4  -  N. pagine: 3";
                            // txtPagine has no row of its own and is printed only here.
                            return CardValue(read, QStringLiteral("txtFormato")) + QStringLiteral("  -  N. pagine: ")
                                + CardValue(read, QStringLiteral("txtPagine"));
                        }}};
    return member;
}

TfrmStampaProtocollo::TfrmStampaProtocollo(QWidget *owner, FieldReader reader)
    : TfrmStampaScheda(owner, Member(), std::move(reader))
{
}

void TfrmStampaProtocollo::Open(QWidget *owner, FieldReader reader)
{
    OpenCardPrint<TfrmStampaProtocollo>(owner, std::move(reader));
}
