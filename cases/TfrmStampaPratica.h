#pragma once

#include "common/print/TfrmStampaScheda.h"

// The case sheet "Scheda Pratica": three A4 portrait pages. Page 1 holds the general and
// the judicial data, framed row by row, and the footer; pages 2 and 3 the four tables of
// 18 rows (activities and hearings, documents and payments). Its 378 value memos are
// named like the case window's fields.
report::ReportTemplate MakeSchedaPratica();

// The case sheet as a member of the card print dialogs: the memos in fill order, the
// court, section and the two dates after their fixed texts, each amount followed by one
// blank so that it ends a blank inside its right-aligned column.
const CardPrintMember &StampaPraticaMember();

// The print dialog of the case window: fills the sheet from the case window's fields as
// they stand (saved or not) and prints it.
class TfrmStampaPratica : public TfrmStampaScheda
{
    Q_OBJECT
public:
    TfrmStampaPratica(QWidget *owner, FieldReader reader);

    // The case window's print command: created, shown modally and freed.
    static void Open(QWidget *owner, FieldReader reader);
};
