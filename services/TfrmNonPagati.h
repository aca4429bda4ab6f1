#pragma once

#include "common/lists/TfrmElenco.h"

class TfrmScheda;

// The services of the year open in the service window that the client has not paid yet:
// their paid flag reads "No". A double click shows the service in the service window.
class TfrmNonPagati : public TfrmElenco
{
    Q_OBJECT
public:
    explicit TfrmNonPagati(TfrmScheda *servizi);
    ~TfrmNonPagati() override;
};
