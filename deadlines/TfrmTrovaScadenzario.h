#pragma once

#include "common/lists/TfrmRicerca.h"

// The deadline search on the deadline window's open year: ten filters; a chosen deadline
// goes back into the deadline window only under its key "Scadenzario".
class TfrmTrovaScadenzario : public TfrmRicerca
{
    Q_OBJECT
public:
    TfrmTrovaScadenzario(QWidget *owner, const QString &archivePath);
    ~TfrmTrovaScadenzario() override;
};
