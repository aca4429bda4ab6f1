#pragma once

#include "common/scheda/TfrmMenuAnno.h"

// The service register's year chooser, which also leads to the fee summary.
class TfrmMenuServizi : public TfrmMenuAnno
{
    Q_OBJECT
public:
    explicit TfrmMenuServizi(QWidget *parent = nullptr);
};

// The long-lived instance, created at start-up.
extern TfrmMenuServizi *frmMenuServizi;
