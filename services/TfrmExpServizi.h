#pragma once

#include "common/export/TfrmEsporta.h"

class TfrmScheda;

// The service register of the year open in the service window, in a grid and in
// Servizi.xls: every service in file order.
class TfrmExpServizi : public TfrmEsporta
{
    Q_OBJECT
public:
    explicit TfrmExpServizi(TfrmScheda *servizi);

    static EsportaMember Member(TfrmScheda *servizi);
};
