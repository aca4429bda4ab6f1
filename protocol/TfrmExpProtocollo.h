#pragma once

#include "common/export/TfrmEsporta.h"

// The whole year open in the register in a grid, exported to Protocollo.xls.
class TfrmExpProtocollo : public TfrmEsporta
{
    Q_OBJECT
public:
    TfrmExpProtocollo(QWidget *owner, const QString &archivePath);

    static EsportaMember Member(const QString &archivePath);
};

// What the register's two grid windows share: the columns (the digital copy and the
// attachments stay out), the file, its sheet.
EsportaMember ProtocolGridMember();

QString ExpProtocolloHelpText();
