#pragma once

#include "common/print/TfrmStampaScheda.h"

// The print dialog of the protocol register: the card "Scheda Protocollo", filled from
// the register window's fields as they stand, read through its field reading. The post
// type, the digital copy and the attachments are not printed.
class TfrmStampaProtocollo : public TfrmStampaScheda
{
    Q_OBJECT
public:
    TfrmStampaProtocollo(QWidget *owner, FieldReader reader);

    static CardPrintMember Member();
    // The register's print command: created over owner, shown modally and freed.
    static void Open(QWidget *owner, FieldReader reader);
};
