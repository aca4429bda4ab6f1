#pragma once

#include "common/LinkDialog.h"

// The logo window with a link to the maker's web site. Created on demand by the
// launcher, shown modally over it and freed.
class TfrmSplash : public TLinkDialog
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *owner);

    QLabel *imgWeb;

protected:
    void showEvent(QShowEvent *event) override;
};
