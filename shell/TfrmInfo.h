#pragma once

#include "common/LinkDialog.h"

// The about window: the program, and a mail link to the maker. Created on demand by
// the launcher, shown modally and freed.
class TfrmInfo : public TLinkDialog
{
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget *owner);

    // What the mail link hands to the system opener.
    static QString MailLink();

    QLabel *imgEmail;

protected:
    void showEvent(QShowEvent *event) override;
};
