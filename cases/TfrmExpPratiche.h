#pragma once

#include "common/export/TfrmEsporta.h"

// The whole case archive in a grid, exported to Pratiche.xls.
class TfrmExpPratiche : public TfrmEsporta
{
    Q_OBJECT
public:
    explicit TfrmExpPratiche(QWidget *owner);

    static EsportaMember Member();
};

// The export window's help, also a chapter of the printed manual.
QString ExpPraticheHelpText();
