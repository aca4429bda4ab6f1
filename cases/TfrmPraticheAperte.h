#pragma once

#include "common/lists/TfrmElenco.h"

// The open cases: every case whose closed flag says "No", listed when the window is
// shown. A double click shows the case in the case window.
class TfrmPraticheAperte : public TfrmElenco
{
    Q_OBJECT
public:
    explicit TfrmPraticheAperte(QWidget *owner);
    ~TfrmPraticheAperte() override;
};
