#pragma once

#include "common/print/TfrmStampaScheda.h"

// The print dialog of the service window: the card "Scheda Servizio", filled from the
// service window's fields as they stand, read through its field reading.
class TfrmStampaServizio : public TfrmStampaScheda
{
    Q_OBJECT
public:
    TfrmStampaServizio(QWidget *owner, FieldReader reader);

    static CardPrintMember Member();
    // The service window's print command: created over owner, shown modally and freed.
    static void Open(QWidget *owner, FieldReader reader);
};
