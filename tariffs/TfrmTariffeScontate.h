#pragma once

#include "common/lists/TfrmElenco.h"

// The services offered at the discounted tariff. A double click shows the service in
// the tariff window.
class TfrmTariffeScontate : public TfrmElenco
{
    Q_OBJECT
public:
    explicit TfrmTariffeScontate(QWidget *owner);
    ~TfrmTariffeScontate() override;
};

// The line of a discounted service: the search's line with the discounted tariff as cost.
const ResultColumns &TariffeScontateColumns();
