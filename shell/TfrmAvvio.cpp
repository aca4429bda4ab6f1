/*
 * Builds the full-screen launcher from a table of SVG pictures and wires the clickable ones to
 * handlers. Six tiles each open a window through a WindowSource stored per tile. Each WindowSource
 * is called only on a click, so its window can be made on demand. The corner pictures open modal
 * dialogs, help or the web address, or quit the application. Closing the window quits it too.
 */
#include "shell/TfrmAvvio.h"

#include "common/widgets/ClickableLabel.h"
#include "common/help/HelpTopics.h"
#include "common/platform/Misc.h"
#include "common/platform/Modal.h"
#include "common/help/TfrmGuida.h"
#include "common/widgets/WindowLook.h"
#include "shell/Maker.h"
#include "shell/OverviewHelp.h"
#include "shell/TfrmInfo.h"
#include "shell/TfrmSplash.h"

#include <QApplication>
#include <QCloseEvent>

// Set by the start-up when it makes the launcher; reset to nullptr when the launcher is destroyed.
TfrmAvvio *frmAvvio = nullptr;

namespace {
// Fixed size of the content panel. The window itself fills the screen, and resizeEvent keeps this
// panel centred in it.
constexpr QSize panelSize(995, 692);

// Every control of the launcher is a picture; those with a handler are commands.
struct Picture {
    const char *name;
    QRect geometry;
    const char *resource;
    void (TfrmAvvio::*click)();
};
} // namespace

TfrmAvvio::TfrmAvvio(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAvvio"));
    setWindowTitle(QStringLiteral(" Causaria"));
    MakeFullScreenWindow(this);
    SetVerticalGradient(this, QColor(0x40, 0x8A, 0xB3), Qt::white);

    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->resize(panelSize);

    MakeRectangle(panContainer, QStringLiteral("shpSfondo"), QRect(4, 4, 986, 684), Qt::white);

    // Each tile has a picture and a label button that share one handler, so clicking either opens
    // the same window. Rows with a null handler are plain pictures.
    const Picture pictures[] = {
        {"icoIcona", {114, 22, 64, 62}, "emblema", nullptr},
        {"icoTitolo", {196, 22, 687, 66}, "avvio_titolo", nullptr},
        {"icoSottotitolo", {17, 96, 961, 22}, "avvio_sottotitolo", nullptr},
        {"imgClienti", {51, 139, 256, 184}, "tile_clienti", &TfrmAvvio::imgClientiClick},
        {"btnClienti", {26, 326, 308, 38}, "tile_clienti_etichetta", &TfrmAvvio::imgClientiClick},
        {"imgTariffario", {370, 139, 249, 185}, "tile_tariffario", &TfrmAvvio::imgTariffarioClick},
        {"btnTariffario", {346, 326, 308, 38}, "tile_tariffario_etichetta", &TfrmAvvio::imgTariffarioClick},
        {"imgPratiche", {704, 139, 229, 184}, "tile_pratiche", &TfrmAvvio::imgPraticheClick},
        {"btnPratiche", {666, 326, 308, 38}, "tile_pratiche_etichetta", &TfrmAvvio::imgPraticheClick},
        {"imgRegistro", {35, 384, 288, 184}, "tile_registro", &TfrmAvvio::imgRegistroClick},
        {"btnRegistro", {26, 572, 308, 38}, "tile_registro_etichetta", &TfrmAvvio::imgRegistroClick},
        {"imgScadenze", {367, 384, 263, 184}, "tile_scadenze", &TfrmAvvio::imgScadenzeClick},
        {"btnScadenze", {346, 572, 308, 38}, "tile_scadenze_etichetta", &TfrmAvvio::imgScadenzeClick},
        {"imgProtocollo", {665, 395, 302, 172}, "tile_protocollo", &TfrmAvvio::imgProtocolloClick},
        {"btnProtocollo", {666, 572, 308, 38}, "tile_protocollo_etichetta", &TfrmAvvio::imgProtocolloClick},
        {"icoSito", {17, 630, 961, 22}, "avvio_sito", &TfrmAvvio::icoSitoClick},
        {"imgInfo", {14, 14, 30, 30}, "avvio_info", &TfrmAvvio::imgInfoClick},
        {"imgGuida", {952, 16, 29, 28}, "avvio_guida", &TfrmAvvio::imgGuidaClick},
        {"imgCopyright", {16, 660, 23, 22}, "avvio_copyright", &TfrmAvvio::imgCopyrightClick},
        {"imgEsci", {960, 662, 17, 18}, "avvio_esci", &TfrmAvvio::imgEsciClick},
    };
    for (const Picture &p : pictures) {
        const QString name = QLatin1String(p.name);
        // The resource key becomes a path in the Qt resource file: "tile_clienti" gives
        // ":/pictures/tile_clienti.svg".
        const QString resource = QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(p.resource));
        if (p.click)
            connect(MakeClickablePicture(panContainer, name, resource, p.geometry), &ClickableLabel::clicked, this,
                    p.click);
        else
            MakePicture(panContainer, name, resource, p.geometry);
    }
}

void TfrmAvvio::setTileWindow(Tile tile, WindowSource window)
{
    // Tile values run from 0 to 5 in declaration order, matching the six slots of tileWindows.
    tileWindows[static_cast<size_t>(tile)] = std::move(window);
}

QWidget *TfrmAvvio::tileWindow(Tile tile) const
{
    const WindowSource &source = tileWindows[static_cast<size_t>(tile)];
    // The source is called on every request, so a window made lazily elsewhere comes into
    // existence only when its tile is first clicked.
    return source ? source() : nullptr;
}

void TfrmAvvio::showTile(Tile tile)
{
    QWidget *window = tileWindow(tile);
    // An application not yet installed leaves the user here rather than without a window.
    if (!window)
        return;
    // The target is shown before the launcher hides, so a window is always on screen. Quitting on
    // the last closed window is turned off at start-up.
    ShowLongLivedWindow(window);
    hide();
}

void TfrmAvvio::imgClientiClick() { showTile(Tile::Clienti); }
void TfrmAvvio::imgTariffarioClick() { showTile(Tile::Tariffario); }
void TfrmAvvio::imgPraticheClick() { showTile(Tile::Pratiche); }
void TfrmAvvio::imgRegistroClick() { showTile(Tile::Registro); }
void TfrmAvvio::imgScadenzeClick() { showTile(Tile::Scadenze); }
void TfrmAvvio::imgProtocolloClick() { showTile(Tile::Protocollo); }

void TfrmAvvio::imgInfoClick()
{
    // The dialog lives on the stack and is destroyed when the modal loop returns.
    TfrmInfo window(this);
    ExecModal(window);
}

void TfrmAvvio::imgCopyrightClick()
{
    TfrmSplash window(this);
    ExecModal(window);
}

void TfrmAvvio::icoSitoClick()
{
    TMisc::Open(MakerWebAddress());
}

void TfrmAvvio::imgGuidaClick()
{
    TfrmGuida::ShowTopic(this, HelpTopic::Avvio, OverviewHelpText());
}

void TfrmAvvio::imgEsciClick()
{
    // Quitting ends the event loop. The start-up's aboutToQuit handler then deletes the long-lived
    // windows.
    QApplication::quit();
}

void TfrmAvvio::closeEvent(QCloseEvent *event)
{
    // However the launcher is closed, the program ends.
    event->accept();
    QApplication::quit();
}

void TfrmAvvio::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Re-centres the 995 by 692 panel whenever the full-screen window changes size.
    CentreInWindow(panContainer);
}
