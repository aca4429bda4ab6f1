#pragma once

#include "common/lists/TfrmRicerca.h"

class TfrmScheda;

// The service search over the year open in the service window: ten filters, and a chosen
// service goes back under the caller's key.
class TfrmTrovaServizi : public TfrmRicerca
{
    Q_OBJECT
public:
    // The window whose open year is searched and which owns the dialog.
    explicit TfrmTrovaServizi(TfrmScheda *servizi);
    ~TfrmTrovaServizi() override;
};

// The window that takes a service found in its register registers here, under its
// caller key, what it does with it.
CallerKeys<FoundRecord> &ServiceImportKeys();
