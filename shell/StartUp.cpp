#include "shell/StartUp.h"

#include "cases/TfrmPratiche.h"
#include "clients/TfrmAnagrafica.h"
#include "common/platform/Launcher.h"
#include "common/widgets/WindowLook.h"
#include "deadlines/TfrmScadenzario.h"
#include "protocol/TfrmMenuProtocollo.h"
#include "protocol/TfrmProtocollo.h"
#include "services/TfrmMenuRiepCosti.h"
#include "services/TfrmMenuServizi.h"
#include "services/TfrmServizi.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmCambiaPassword.h"
#include "shell/TfrmPassword.h"
#include "tariffs/TfrmTariffario.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Numbers read and written with the decimal comma and no thousands separator. Dates
// are always written with the explicit format dd/MM/yyyy, never the locale's.
void applyProgramFormats()
{
    QLocale italian(QLocale::Italian, QLocale::Italy);
    italian.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    QLocale::setDefault(italian);
}

// Qt's own dialogs (file chooser, print dialog, calendar) speak Italian too. Without the
// translations installed they stay in English, which is no reason to stop.
void loadQtTranslations()
{
    auto *translator = new QTranslator(qApp);
    if (translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void createLongLivedWindows()
{
    applyProgramFormats();
    loadQtTranslations();
    // Windows hide themselves when they show the next one; the program ends only
    // through its exit commands.
    QApplication::setQuitOnLastWindowClosed(false);

    auto *frmPassword = new TfrmPassword;
    frmAvvio = new TfrmAvvio;
    auto *frmCambiaPassword = new TfrmCambiaPassword;

    frmPassword->setLauncher(frmAvvio);
    frmPassword->setChangeWindow(frmCambiaPassword);
    frmCambiaPassword->setLoginWindow(frmPassword);
    SetLauncher([] { ShowLongLivedWindow(frmAvvio); });

    frmAnagrafica = new TfrmAnagrafica;
    frmAvvio->setTileWindow(TfrmAvvio::Tile::Clienti, frmAnagrafica);
    frmTariffario = new TfrmTariffario;
    frmAvvio->setTileWindow(TfrmAvvio::Tile::Tariffario, frmTariffario);
    frmPratiche = new TfrmPratiche;
    frmAvvio->setTileWindow(TfrmAvvio::Tile::Pratiche, frmPratiche);
    frmScadenzario = new TfrmScadenzario;
    frmAvvio->setTileWindow(TfrmAvvio::Tile::Scadenze, frmScadenzario);

    // The register's tile shows its year chooser, which leads to the register's window.
    frmMenuServizi = new TfrmMenuServizi;
    frmServizi = new TfrmServizi;
    frmMenuServizi->setArchiveWindow(frmServizi);
    frmAvvio->setTileWindow(TfrmAvvio::Tile::Registro, frmMenuServizi);

    // The protocol tile shows the register's year chooser, which leads to the register.
    frmMenuProtocollo = new TfrmMenuProtocollo;
    frmProtocollo = new TfrmProtocollo;
    frmMenuProtocollo->setArchiveWindow(frmProtocollo);
    frmAvvio->setTileWindow(TfrmAvvio::Tile::Protocollo, frmMenuProtocollo);

    // Last, the fee summary query: the service chooser's fee summary command leads to it,
    // and it returns to the launcher.
    frmMenuRiepCosti = new TfrmMenuRiepCosti;
    frmMenuServizi->setCommandWindow(frmMenuRiepCosti);

    // The windows live as long as the program.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [=] {
        SetLauncher({});
        delete frmMenuRiepCosti;
        frmMenuRiepCosti = nullptr;
        delete frmScadenzario;
        frmScadenzario = nullptr;
        delete frmServizi;
        frmServizi = nullptr;
        delete frmMenuServizi;
        frmMenuServizi = nullptr;
        delete frmTariffario;
        frmTariffario = nullptr;
        delete frmPratiche;
        frmPratiche = nullptr;
        delete frmAnagrafica;
        frmAnagrafica = nullptr;
        delete frmProtocollo;
        frmProtocollo = nullptr;
        delete frmMenuProtocollo;
        frmMenuProtocollo = nullptr;
        delete frmCambiaPassword;
        delete frmAvvio;
        frmAvvio = nullptr;
        delete frmPassword;
    });

    frmPassword->show();
    // The first window takes the keyboard, with no window manager to hand it over either.
    frmPassword->activateWindow();
}
