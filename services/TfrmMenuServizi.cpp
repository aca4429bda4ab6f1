/*
 * Sets up the service register's year chooser on TfrmMenuAnno with its title, band, text and
 * picture. It opens the register under the marker "servizi" and adds one extra command,
 * btnCompensi, with marker "compensi", which leads to the fee summary. build receives the whole
 * description at once.
 */
#include "services/TfrmMenuServizi.h"

#include "common/help/HelpTopics.h"
#include "services/ServiziHelp.h"

TfrmMenuServizi *frmMenuServizi = nullptr;

TfrmMenuServizi::TfrmMenuServizi(QWidget *parent) : TfrmMenuAnno(parent)
{
    MenuAnnoMember chooser;
    chooser.objectName = QStringLiteral("frmMenuServizi");
    chooser.title = QStringLiteral("Registro Servizi");
    chooser.band = QStringLiteral("ARCHIVIO SERVIZI:");
    chooser.info = QStringLiteral("In questo ambiente è possibile archiviare schede riassuntive dei servizi forniti ai "
                                  "propri Clienti e visualizzare il riepilogo dei compensi.");
    chooser.picture = QStringLiteral(":/pictures/tile_registro.svg");
    chooser.openMarker = QStringLiteral("servizi");
    chooser.command = MenuAnnoCommand{QStringLiteral("btnCompensi"), QStringLiteral(":/pictures/menu_compensi.svg"),
                                      QStringLiteral("compensi")};
    chooser.helpTitle = HelpTopic::Servizi;
    chooser.helpText = ServiziHelpText();
    build(std::move(chooser));
}
