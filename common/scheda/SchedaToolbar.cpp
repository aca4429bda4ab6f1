#include "common/scheda/SchedaToolbar.h"

#include "common/records/TextRoutines.h"
#include "common/widgets/ClickableLabel.h"
#include "common/widgets/WindowLook.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPainter>

namespace {

// Every command the archive windows have: its label under the picture and its hint.
struct KnownCommand {
    const char *name;
    const char *label;
    const char *hint;
};

const KnownCommand knownCommands[] = {
    {"cmdNuovo", "Nuovo", "Prepara la schermata per l'inserimento di una nuova scheda."},
    {"cmdDuplica", "Duplica", "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti."},
    {"cmdSalva", "Salva", "Salva la scheda corrente in archivio."},
    {"cmdTrova", "Trova", "Trova una scheda in archivio."},
    {"cmdCartella", "Cartella", "Gestisci la cartella abbinata alla scheda corrente."},
    {"cmdFile", "Allegati", "Allega file alla scheda corrente."},
    {"cmdStampa", "Stampa", "Stampa la scheda corrente."},
    {"cmdPrimo", "", "Visualizza la prima scheda in archivio."},
    {"cmdIndietro", "", "Visualizza la scheda precedente in archivio."},
    {"cmdAvanti", "", "Visualizza la scheda successiva in archivio."},
    {"cmdUltimo", "", "Visualizza l'ultima scheda in archivio."},
    {"cmdEsporta", "Esporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
    {"cmdGuida", "Guida", "Visualizza la guida in linea."},
    {"cmdEsci", "Esci", "Esci da questa schermata di lavoro."},
};

const KnownCommand *knownCommand(const QString &name)
{
    for (const KnownCommand &command : knownCommands) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

// "cmdNuovo" shows ":/pictures/cmd_nuovo.svg".
QString commandPicture(const QString &name)
{
    return QStringLiteral(":/pictures/cmd_") + LowerAZ(name.mid(3)) + QStringLiteral(".svg");
}

// A command is one picture: the icon with its label under it.
QPixmap commandPixmap(const QString &resource, const QString &label, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const int icon = 32;
    const int top = label.isEmpty() ? (size.height() - icon) / 2 : 4;
    painter.drawPixmap((size.width() - icon) / 2, top, QIcon(resource).pixmap(icon, icon));
    if (!label.isEmpty()) {
        painter.setFont(PixelFont(QStringLiteral("Verdana"), 11));
        painter.setPen(QColor(0x1F, 0x4E, 0x79));
        painter.drawText(QRect(0, top + icon + 2, size.width(), size.height() - top - icon - 2),
                         Qt::AlignHCenter | Qt::AlignTop, label);
    }
    return pixmap;
}

} // namespace

QLabel *MakeSchedaToolbar(QWidget *bar, const QList<SchedaCommand> &commands, const CommandAction &actionOf,
                          const CommandHint &hint)
{
    const int toolbarHeight = bar->height();
    QLabel *lblPosizione = nullptr;
    int x = 8;
    for (const SchedaCommand &command : commands) {
        const QString &name = command.name;
        if (name == QLatin1String("|")) {
            auto *line = new QFrame(bar);
            line->setGeometry(x + 3, 10, 1, toolbarHeight - 20);
            line->setStyleSheet(QStringLiteral("background: #C5D6E8;"));
            x += 8;
            continue;
        }
        if (name == QLatin1String("lblPosizione")) {
            lblPosizione = new QLabel(bar);
            lblPosizione->setObjectName(name);
            lblPosizione->setGeometry(x + 2, 14, 52, 34);
            lblPosizione->setAlignment(Qt::AlignCenter);
            lblPosizione->setFont(PixelFont(QStringLiteral("Verdana"), 14, true));
            lblPosizione->setStyleSheet(QStringLiteral(
                "background: #F4F8FC; color: #1F4E79; border: 1px solid #9DB9D5; border-radius: 4px;"));
            x += 56;
            continue;
        }
        const KnownCommand *known = knownCommand(command.name);
        const QString label = !command.label.isEmpty() ? command.label
                              : known                  ? QString::fromUtf8(known->label)
                                                       : QString();
        const QString text = !command.hint.isEmpty() ? command.hint : known ? QString::fromUtf8(known->hint) : QString();
        const QSize size(label.isEmpty() ? 40 : 64, toolbarHeight - 8);

        auto *picture = new ClickableLabel(bar);
        picture->setObjectName(name);
        picture->setFocusPolicy(Qt::NoFocus);
        picture->setGeometry(x, 4, size.width(), size.height());
        picture->setPixmap(commandPixmap(commandPicture(name), label, size));
        hint(picture, text);
        x += size.width();

        if (const std::function<void()> action = actionOf(command))
            QObject::connect(picture, &ClickableLabel::clicked, picture, action);
    }
    return lblPosizione;
}
