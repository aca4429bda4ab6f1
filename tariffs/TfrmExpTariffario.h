#pragma once

#include "common/export/TfrmEsporta.h"

// The whole tariff list in a grid, exported to Tariffario.xls.
class TfrmExpTariffario : public TfrmEsporta
{
    Q_OBJECT
public:
    explicit TfrmExpTariffario(QWidget *owner);

    static EsportaMember Member();
};
