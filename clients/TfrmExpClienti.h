#pragma once

#include "common/TfrmEsporta.h"

// The whole client archive in a grid, exported to Clienti.xls.
class TfrmExpClienti : public TfrmEsporta
{
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget *owner);

    static EsportaMember Member();
};
