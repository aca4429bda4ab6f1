#pragma once

#include "common/lists/TfrmRicerca.h"

// The case search: the cases of Pratiche.pro matching up to ten filters; a chosen case
// goes where the caller's key says (the case window's Find writes "pratiche").
class TfrmTrovaPratiche : public TfrmRicerca
{
    Q_OBJECT
public:
    explicit TfrmTrovaPratiche(QWidget *owner);
    ~TfrmTrovaPratiche() override;
};

// The line of a case, in the search, the open cases and the reload of a chosen line:
// name, opening date, client, counterparty, state.
const ResultColumns &CaseResultColumns();

// The case window registers here, under "pratiche", how it shows a chosen case; the
// open-cases list hands its chosen case on under the same key.
CallerKeys<FoundRecord> &CaseFindKeys();
