#pragma once

#include "common/scheda/TfrmMenuAnno.h"

// The protocol register's year chooser.
class TfrmMenuProtocollo : public TfrmMenuAnno
{
    Q_OBJECT
public:
    explicit TfrmMenuProtocollo(QWidget *parent = nullptr);
};

// The long-lived instance, created at start-up.
extern TfrmMenuProtocollo *frmMenuProtocollo;
