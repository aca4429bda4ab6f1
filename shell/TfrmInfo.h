#pragma once

#include "common/widgets/FixedDialog.h"

class ClickableLabel;
class QPushButton;

// The about window: the program, and a mail link to the maker. Created on demand by
// the launcher, shown modally and freed.
class TfrmInfo : public FixedDialog
{
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget *owner);

    // What the mail link hands to the system opener.
    static QString MailLink();

    ClickableLabel *imgEmail;
    ClickableLabel *lnkWeb;
    QPushButton *btnChiudi;

private:
    void lnkWebClick();
    void btnChiudiClick();
};
