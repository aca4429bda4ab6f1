#pragma once

#include "common/fields/FieldSet.h"
#include "common/platform/Modal.h"
#include "common/print/Report.h"
#include "common/print/ReportTemplates.h"
#include "common/widgets/FixedDialog.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>

class QPushButton;

// What one card print dialog adds to the family: its template, the value memos it fills
// (each named like the field of the archive window whose trimmed text it prints), and
// the memos whose text is more than that field.
struct CardPrintMember {
    QString objectName;                                 // e.g. "frmStampaServizio"
    std::function<report::ReportTemplate()> makeTemplate;
    QStringList valueMemos;                             // in fill order
    QHash<QString, QString> prefixes = {};              // a fixed text before the value ("Foro: ")
    // A memo whose text is computed from the card's fields (two joined, a suffix).
    QHash<QString, std::function<QString(const FieldReader &read)>> computed = {};
};

// A member whose card is one label and one value memo a row, each value its field's
// trimmed text: the card template made from the rows, the value memos in row order.
CardPrintMember CardRowsMember(const QString &objectName, const QString &reportName, const QString &title,
                               const QList<CardRow> &rows);

// The card print dialog: "Annulla" closes it, "Stampa" fills the card from the fields of
// the window that opened it, read through that window's field reading as they stand
// (saved or not), and prints it.
class TfrmStampaScheda : public FixedDialog
{
    Q_OBJECT
public:
    TfrmStampaScheda(QWidget *owner, const CardPrintMember &member, FieldReader read);

    // The archive window's print command: the dialog is created, shown modally and freed.
    static void Open(QWidget *owner, const CardPrintMember &member, FieldReader read);

    // A memo's text: its prefix and the field's trimmed text, or the member's own.
    static QString MemoText(const CardPrintMember &member, const FieldReader &read, const QString &memo);

    report::ReportTemplate repDocumento;
    QPushButton *btnAnnulla;
    QPushButton *btnStampa;

private:
    void btnStampaClick();
    void btnAnnullaClick();

    CardPrintMember member;
    FieldReader read;
};

// A member's print command: its dialog, made from the owner and the window's field
// reading, shown modally and freed.
template <typename Dialog>
void OpenCardPrint(QWidget *owner, FieldReader read)
{
    auto dialog = std::make_unique<Dialog>(owner, std::move(read));
    ExecModal(*dialog);
}
