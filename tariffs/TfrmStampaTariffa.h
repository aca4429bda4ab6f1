#pragma once

#include "common/print/TfrmStampaScheda.h"

// The print dialog of the tariff window: the card "Scheda Tariffa", filled from the
// tariff window's fields as they stand, read through its field reading.
class TfrmStampaTariffa : public TfrmStampaScheda
{
    Q_OBJECT
public:
    TfrmStampaTariffa(QWidget *owner, FieldReader reader);

    static CardPrintMember Member();
    // The tariff window's print command: created over owner, shown modally and freed.
    static void Open(QWidget *owner, FieldReader reader);
};
