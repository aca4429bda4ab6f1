#pragma once

#include "common/widgets/WindowLook.h"

#include <QWidget>

#include <array>

// The launcher: six tiles, one per application, and the corner icons. It is the hub
// between the login and the archive windows; closing it ends the program.
class TfrmAvvio : public QWidget
{
    Q_OBJECT
public:
    enum class Tile { Clienti, Tariffario, Pratiche, Registro, Scadenze, Protocollo };
    static constexpr int TileCount = 6;

    explicit TfrmAvvio(QWidget *parent = nullptr);

    // The window a tile shows (for the service and protocol registers, their year
    // chooser), asked for when the tile is clicked. A tile without one does nothing and
    // the launcher stays shown.
    void setTileWindow(Tile tile, WindowSource window);
    void setTileWindow(Tile tile, QWidget *window) { setTileWindow(tile, ExistingWindow(window)); }
    QWidget *tileWindow(Tile tile) const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void imgClientiClick();
    void imgTariffarioClick();
    void imgPraticheClick();
    void imgRegistroClick();
    void imgScadenzeClick();
    void imgProtocolloClick();
    void imgInfoClick();
    void imgCopyrightClick();
    void icoSitoClick();
    void imgGuidaClick();
    void imgEsciClick();

    void showTile(Tile tile);

    QWidget *panContainer;
    std::array<WindowSource, TileCount> tileWindows;
};

// The launcher's one instance, created at start-up.
extern TfrmAvvio *frmAvvio;
