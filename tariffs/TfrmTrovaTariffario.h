#pragma once

#include "common/lists/TfrmRicerca.h"

// The tariff search, and the import dialog of the windows that take a service's data
// (the service register, the deadlines): the caller's key says where a chosen tariff goes.
class TfrmTrovaTariffario : public TfrmRicerca
{
    Q_OBJECT
public:
    explicit TfrmTrovaTariffario(QWidget *owner);
    ~TfrmTrovaTariffario() override;
};

// The line of a tariff in the search: description, code, person in charge, phone and
// the ordinary tariff.
const ResultColumns &TariffResultColumns();

// A window that takes a tariff registers here, under its caller key, what it writes of
// a chosen tariff.
CallerKeys<FoundRecord> &TariffImportKeys();
