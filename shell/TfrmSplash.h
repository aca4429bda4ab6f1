#pragma once

#include "common/widgets/FixedDialog.h"

class ClickableLabel;
class QPushButton;

// The logo window with a link to the maker's web site. Created on demand by the
// launcher, shown modally over it and freed.
class TfrmSplash : public FixedDialog
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *owner);

    ClickableLabel *imgWeb;
    ClickableLabel *lnkWeb;
    QPushButton *btnChiudi;

private:
    void lnkWebClick();
    void btnChiudiClick();
};
