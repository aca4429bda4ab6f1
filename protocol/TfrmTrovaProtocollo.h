#pragma once

#include "common/lists/TfrmRicerca.h"

// The protocol search over the year open in the register: a chosen entry goes to the
// window registered under the caller's key ("protocollo": the register itself).
class TfrmTrovaProtocollo : public TfrmRicerca
{
    Q_OBJECT
public:
    TfrmTrovaProtocollo(QWidget *owner, const QString &archivePath);
    ~TfrmTrovaProtocollo() override;
};

// The line of a protocol entry: number, registration date, post type, subject, sender
// and addressee.
const ResultColumns &ProtocolResultColumns();

// The protocol module's keys: the window that takes a chosen entry registers here.
CallerKeys<FoundRecord> &ProtocolImportKeys();
