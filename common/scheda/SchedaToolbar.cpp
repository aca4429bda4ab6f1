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

// A wide command: a button face with the icon and the label side by side.
QPixmap wideCommandPixmap(const QString &resource, const QString &label, int height)
{
    const QFont font = PixelFont(QStringLiteral("Verdana"), 12, true);
    const int icon = 22;
    const int textLeft = 8 + icon + 6;
    const int width = textLeft + QFontMetrics(font).horizontalAdvance(label) + 10;
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face(0.5, (height - 36) / 2 + 0.5, width - 1, 35);
    QLinearGradient ground(face.topLeft(), face.bottomLeft());
    ground.setColorAt(0, Qt::white);
    ground.setColorAt(1, QColor(0xDC, 0xE8, 0xF4));
    painter.setBrush(ground);
    painter.setPen(QColor(0x9D, 0xB9, 0xD5));
    painter.drawRoundedRect(face, 5, 5);
    painter.drawPixmap(8, (height - icon) / 2, QIcon(resource).pixmap(icon, icon));
    painter.setFont(font);
    painter.setPen(QColor(0x1F, 0x4E, 0x79));
    painter.drawText(QRect(textLeft, 0, width - textLeft, height), Qt::AlignLeft | Qt::AlignVCenter, label);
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
        const QPixmap face = command.wide
            ? wideCommandPixmap(commandPicture(name), label, toolbarHeight - 8)
            : commandPixmap(commandPicture(name), label, QSize(label.isEmpty() ? 40 : 64, toolbarHeight - 8));

        auto *picture = new ClickableLabel(bar);
        picture->setObjectName(name);
        picture->setFocusPolicy(Qt::NoFocus);
        picture->setGeometry(x, 4, face.width(), face.height());
        picture->setPixmap(face);
        hint(picture, text);
        x += face.width();

        if (const std::function<void()> action = actionOf(command))
            QObject::connect(picture, &ClickableLabel::clicked, picture, action);
    }
    return lblPosizione;
}
