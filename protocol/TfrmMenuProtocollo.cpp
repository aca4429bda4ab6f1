/*
 * Defines the protocol register's year chooser. The constructor fills one MenuAnnoMember with the
 * window name, title, band and info texts, picture and open marker, and the same help as the
 * register window, then hands it to build. The global pointer starts null.
 */
#include "protocol/TfrmMenuProtocollo.h"

#include "common/help/HelpTopics.h"
#include "protocol/ProtocolloHelp.h"

TfrmMenuProtocollo *frmMenuProtocollo = nullptr;

TfrmMenuProtocollo::TfrmMenuProtocollo(QWidget *parent) : TfrmMenuAnno(parent)
{
    MenuAnnoMember chooser;
    chooser.objectName = QStringLiteral("frmMenuProtocollo");
    chooser.title = QStringLiteral("Protocollo Documenti");
    chooser.band = QStringLiteral("Archivio protocollo documenti:");
    chooser.info = QStringLiteral("In questo ambiente è possibile protocollare i documenti interni e la posta in entrata "
                                  "e in uscita.");
    chooser.picture = QStringLiteral(":/pictures/tile_protocollo.svg");
    chooser.openMarker = QStringLiteral("protocollo");
    chooser.helpTitle = HelpTopic::Protocollo;
    chooser.helpText = ProtocolloHelpText();
    build(std::move(chooser));
}
