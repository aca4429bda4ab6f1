#pragma once

#include "common/widgets/FixedDialog.h"
#include "common/print/Report.h"

#include <QStringList>

#include <functional>

class QPushButton;

// What one card print dialog adds to the family: its template and how its value memos
// are filled from the archive window that opened it.
struct CardPrintMember {
    QString objectName;                                 // e.g. "frmStampaServizio"
    std::function<report::ReportTemplate()> makeTemplate;
    QStringList valueMemos;                             // in fill order
    // A memo's text; when not set, the trimmed text of the window's control of the same name.
    std::function<QString(const QWidget *window, const QString &memo)> valueOf;
};

// The card print dialog: "Annulla" closes it, "Stampa" fills the card from the fields of
// the window that opened it (as they stand, saved or not) and prints it.
class TfrmStampaScheda : public FixedDialog
{
    Q_OBJECT
public:
    TfrmStampaScheda(QWidget *owner, const CardPrintMember &member);

    // The archive window's print command: the dialog is created, shown modally and freed.
    static void Open(QWidget *owner, const CardPrintMember &member);

    report::ReportTemplate repDocumento;
    QPushButton *btnAnnulla;
    QPushButton *btnStampa;

private:
    void btnStampaClick();
    void btnAnnullaClick();

    CardPrintMember member;
};
