#pragma once

#include "common/export/TfrmEsporta.h"

// The whole client archive in a grid, exported to Clienti.xls.
class TfrmExpClienti : public TfrmEsporta
{
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget *owner);

    static EsportaMember Member();
};

// The export window's help, also a chapter of the printed manual.
QString ExpClientiHelpText();
