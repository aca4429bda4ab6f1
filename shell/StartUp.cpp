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
#include "shell/LongLivedWindows.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmCambiaPassword.h"
#include "shell/TfrmPassword.h"
#include "tariffs/TfrmTariffario.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <optional>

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

LongLivedWindows *windows = nullptr;

// The windows live as long as the program: they go when the event loop ends, or else
// with the application object.
void deleteLongLivedWindows()
{
    SetLauncher({});
    delete windows;
    windows = nullptr;
}

// Makes a window into its instance pointer, which goes back to nullptr with the window.
template <typename Window>
LongLivedWindows::Maker instanceOf(Window *&instance)
{
    return [&instance] {
        instance = new Window;
        QObject::connect(instance, &QObject::destroyed, [&instance] { instance = nullptr; });
        return instance;
    };
}

// A year chooser into its instance pointer, leading to its register's window and, when
// it has a command of its own, to that command's window.
template <typename Chooser>
LongLivedWindows::Maker chooserOf(Chooser *&instance, const QString &registerWindow,
                                  const QString &commandWindow = QString())
{
    return [&instance, registerWindow, commandWindow] {
        instanceOf(instance)();
        instance->setArchiveWindow(static_cast<TfrmScheda *>(LongLivedWindow(registerWindow)));
        if (!commandWindow.isEmpty())
            instance->setCommandWindow(LongLivedWindow(commandWindow));
        return instance;
    };
}

WindowSource named(const QString &objectName)
{
    return [objectName] { return LongLivedWindow(objectName); };
}

// The windows the launcher's tiles show, and the registers their year choosers lead to:
// a new window is a row here.
struct ArchiveWindow {
    std::optional<TfrmAvvio::Tile> tile;
    QString name;
    LongLivedWindows::Maker maker;
};

QList<ArchiveWindow> archiveWindows()
{
    using Tile = TfrmAvvio::Tile;
    return {
        {Tile::Clienti, QStringLiteral("frmAnagrafica"), instanceOf(frmAnagrafica)},
        {Tile::Tariffario, QStringLiteral("frmTariffario"), instanceOf(frmTariffario)},
        {Tile::Pratiche, QStringLiteral("frmPratiche"), instanceOf(frmPratiche)},
        {Tile::Scadenze, QStringLiteral("frmScadenzario"), instanceOf(frmScadenzario)},
        {Tile::Registro, QStringLiteral("frmMenuServizi"),
         chooserOf(frmMenuServizi, QStringLiteral("frmServizi"), QStringLiteral("frmMenuRiepCosti"))},
        {std::nullopt, QStringLiteral("frmServizi"), instanceOf(frmServizi)},
        {Tile::Protocollo, QStringLiteral("frmMenuProtocollo"),
         chooserOf(frmMenuProtocollo, QStringLiteral("frmProtocollo"))},
        {std::nullopt, QStringLiteral("frmProtocollo"), instanceOf(frmProtocollo)},
        // The fee summary query, reached from the service register's chooser.
        {std::nullopt, QStringLiteral("frmMenuRiepCosti"), instanceOf(frmMenuRiepCosti)},
    };
}

} // namespace

QWidget *LongLivedWindow(const QString &objectName)
{
    return windows ? windows->window(objectName) : nullptr;
}

void MakeEveryLongLivedWindow()
{
    if (windows)
        windows->makeAll();
}

void createLongLivedWindows()
{
    applyProgramFormats();
    loadQtTranslations();
    // Windows hide themselves when they show the next one; the program ends only
    // through its exit commands.
    QApplication::setQuitOnLastWindowClosed(false);

    deleteLongLivedWindows();
    windows = new LongLivedWindows;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, deleteLongLivedWindows);
    qAddPostRoutine(deleteLongLivedWindows);

    const QString login = QStringLiteral("frmPassword");
    const QString launcher = QStringLiteral("frmAvvio");
    windows->add(login, [] {
        auto *frmPassword = new TfrmPassword;
        // Whatever the user does after the login finds every window made.
        frmPassword->setLauncher([] {
            MakeEveryLongLivedWindow();
            return LongLivedWindow(QStringLiteral("frmAvvio"));
        });
        frmPassword->setChangeWindow(named(QStringLiteral("frmCambiaPassword")));
        return frmPassword;
    });
    windows->add(launcher, [] {
        instanceOf(frmAvvio)();
        for (const ArchiveWindow &window : archiveWindows()) {
            if (window.tile)
                frmAvvio->setTileWindow(*window.tile, named(window.name));
        }
        return frmAvvio;
    });
    windows->add(QStringLiteral("frmCambiaPassword"), [] {
        auto *frmCambiaPassword = new TfrmCambiaPassword;
        frmCambiaPassword->setLoginWindow(static_cast<TfrmPassword *>(LongLivedWindow(QStringLiteral("frmPassword"))));
        return frmCambiaPassword;
    });
    for (const ArchiveWindow &window : archiveWindows())
        windows->add(window.name, window.maker);
    SetLauncher([launcher] {
        if (QWidget *window = LongLivedWindow(launcher))
            ShowLongLivedWindow(window);
    });

    // Only the login is made before it is painted.
    QWidget *frmPassword = windows->window(login);
    windows->makeAfterFirstPaintOf(frmPassword);
    frmPassword->show();
    // The first window takes the keyboard, with no window manager to hand it over either.
    frmPassword->activateWindow();
}
