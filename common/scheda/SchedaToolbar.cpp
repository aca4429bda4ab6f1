/*
 * Lays out an archive window's toolbar from a member's command list. Each entry becomes a
 * pre-drawn picture on a clickable label: its label and hint come from the member, else from the
 * family's fixed table, and its action is asked of the caller's actionOf. A running cursor places
 * the pictures left to right, or top to bottom at the side. "|" and "lblPosizione" are placed
 * specially and never pass the name check, and the position label is handed back.
 */
#include "common/scheda/SchedaToolbar.h"

#include "common/records/NameCheck.h"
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

// An empty label marks an arrow: across the top it gets a narrow icon-only picture, and at the
// side it joins the shared arrow row.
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

// A linear search by exact name; an unknown name gives null.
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
    // name.mid(3) drops the first three characters before the stem is lowercased.
    return QStringLiteral(":/pictures/cmd_") + LowerAZ(name.mid(3)) + QStringLiteral(".svg");
}

// A command is one picture: the icon with its label under it, or beside it in a toolbar
// at the side.
QPixmap commandPixmap(const QString &resource, const QString &label, QSize size, bool labelBeside = false)
{
    // The pixmap starts transparent so only the icon and the text show over the bar's background.
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(PixelFont(QStringLiteral("Verdana"), labelBeside ? 13 : 11));
    painter.setPen(QColor(0x1F, 0x4E, 0x79));
    if (labelBeside) {
        // Beside layout: a 28-pixel icon centred vertically, at x 6, or centred across when there
        // is no label; the text starts at x 42. An arrow of 32 by 40 puts its icon at (2, 6).
        const int icon = 28;
        const int top = (size.height() - icon) / 2;
        painter.drawPixmap(label.isEmpty() ? (size.width() - icon) / 2 : 6, top, QIcon(resource).pixmap(icon, icon));
        painter.drawText(QRect(icon + 14, 0, size.width() - icon - 14, size.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         label);
        return pixmap;
    }
    // Under layout: a 32-pixel icon 4 from the top with the text from y 38, or centred both ways
    // when there is no label; a 40 by 48 face puts it at (4, 8).
    const int icon = 32;
    const int top = label.isEmpty() ? (size.height() - icon) / 2 : 4;
    painter.drawPixmap((size.width() - icon) / 2, top, QIcon(resource).pixmap(icon, icon));
    if (!label.isEmpty())
        painter.drawText(QRect(0, top + icon + 2, size.width(), size.height() - top - icon - 2),
                         Qt::AlignHCenter | Qt::AlignTop, label);
    return pixmap;
}

// A wide command: a button face with the icon and the label side by side.
QPixmap wideCommandPixmap(const QString &resource, const QString &label, int height)
{
    const QFont font = PixelFont(QStringLiteral("Verdana"), 12, true);
    const int icon = 22;
    const int textLeft = 8 + icon + 6;
    // The width fits the label: 8 margin, 22 icon, 6 gap, the text's advance, then 10 more on the
    // right.
    const int width = textLeft + QFontMetrics(font).horizontalAdvance(label) + 10;
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A 36-high face centred in height; the half-pixel offsets and the width less 1 put the
    // 1-pixel edge on whole pixels inside the pixmap.
    const QRectF face(0.5, (height - 36) / 2 + 0.5, width - 1, 35);
    QLinearGradient ground(face.topLeft(), face.bottomLeft());
    ground.setColorAt(0, Qt::white);
    ground.setColorAt(1, QColor(0xDC, 0xE8, 0xF4));
    painter.setBrush(ground);
    painter.setPen(PanelEdgeColour());
    painter.drawRoundedRect(face, 5, 5);
    painter.drawPixmap(8, (height - icon) / 2, QIcon(resource).pixmap(icon, icon));
    painter.setFont(font);
    painter.setPen(QColor(0x1F, 0x4E, 0x79));
    painter.drawText(QRect(textLeft, 0, width - textLeft, height), Qt::AlignLeft | Qt::AlignVCenter, label);
    return pixmap;
}

// The text under (or beside) a command's picture: the member's, else the family's.
QString commandLabel(const SchedaCommand &command)
{
    // A command with no label of its own and no entry in the family's table gets an empty label,
    // and so is drawn as an icon-only picture.
    if (!command.label.isEmpty())
        return command.label;
    const KnownCommand *known = knownCommand(command.name);
    return known ? QString::fromUtf8(known->label) : QString();
}

void makeLine(QWidget *bar, const QRect &place)
{
    auto *line = new QFrame(bar);
    line->setGeometry(place);
    line->setStyleSheet(QStringLiteral("background: #C5D6E8;"));
}

QLabel *makePosition(QWidget *bar, const QRect &place)
{
    auto *lblPosizione = new QLabel(bar);
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    lblPosizione->setGeometry(place);
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblPosizione->setFont(PixelFont(QStringLiteral("Verdana"), 14, true));
    lblPosizione->setStyleSheet(
        QStringLiteral("background: #F4F8FC; color: #1F4E79; border: 1px solid %1; border-radius: 4px;")
            .arg(PanelEdgeColour().name()));
    return lblPosizione;
}

// A command's picture at its place, with its hint and its action.
void makeCommand(QWidget *bar, const SchedaCommand &command, const QPixmap &face, QPoint at,
                 const CommandAction &actionOf, const CommandHint &hint)
{
    const KnownCommand *known = knownCommand(command.name);
    // A command neither of the family nor given an action by its member is a wrong name.
    const std::function<void()> action = actionOf(command);
    ExpectName(known || action, "toolbar command", command.name);
    // The hint comes from the member, else from the family's table, else is empty; hint() is
    // called in every case.
    const QString text = !command.hint.isEmpty() ? command.hint : known ? QString::fromUtf8(known->hint) : QString();
    auto *picture = new ClickableLabel(bar);
    picture->setObjectName(command.name);
    picture->setFocusPolicy(Qt::NoFocus);
    picture->setGeometry(QRect(at, face.size()));
    picture->setPixmap(face);
    hint(picture, text);
    // Without an action the picture still shows its hint but a click does nothing.
    if (action)
        QObject::connect(picture, &ClickableLabel::clicked, picture, action);
}

// y runs down the bar; x is the cursor within an arrow row, -1 while none is open.
QLabel *makeSideToolbar(QWidget *bar, const QList<SchedaCommand> &commands, const CommandAction &actionOf,
                        const CommandHint &hint)
{
    constexpr int rowHeight = 36;
    constexpr int arrowWidth = 32;
    constexpr int arrowRowHeight = 40;
    const int width = bar->width();
    QLabel *lblPosizione = nullptr;
    int y = 8;
    int x = -1; // within a row of arrows; -1 outside one
    // Closes an open arrow row by moving y down past its 40-pixel height; outside a row it leaves
    // y alone.
    const auto endRow = [&] {
        if (x >= 0)
            y += arrowRowHeight;
        x = -1;
    };
    for (const SchedaCommand &command : commands) {
        const QString &name = command.name;
        if (name == QLatin1String("|")) {
            endRow();
            makeLine(bar, QRect(10, y + 3, width - 20, 1));
            y += 8;
            continue;
        }
        const QString label = commandLabel(command);
        // A labelled command ends any arrow row and takes a full-width row 36 high.
        if (name != QLatin1String("lblPosizione") && !label.isEmpty()) {
            endRow();
            makeCommand(bar, command, commandPixmap(commandPicture(name), label, QSize(width - 8, rowHeight - 2), true),
                        QPoint(4, y), actionOf, hint);
            y += rowHeight;
            continue;
        }
        // The arrows and the position share a row.
        if (x < 0)
            x = 6;
        if (name == QLatin1String("lblPosizione")) {
            lblPosizione = makePosition(bar, QRect(x + 2, y + 3, 52, 34));
            x += 56;
        } else {
            makeCommand(bar, command, commandPixmap(commandPicture(name), label, QSize(arrowWidth, arrowRowHeight), true),
                        QPoint(x, y), actionOf, hint);
            x += arrowWidth;
        }
    }
    // The last position label made, or null when the list names none.
    return lblPosizione;
}

} // namespace

QLabel *MakeSchedaToolbar(QWidget *bar, const QList<SchedaCommand> &commands, const CommandAction &actionOf,
                          const CommandHint &hint, bool atSide)
{
    // Across the top: x starts at 8 and each picture stands 4 from the top, 8 shorter than the
    // bar; icon-only faces are 40 wide, labelled ones 64, wide ones measured from their text. The
    // navigation group puts the arrows at 8, 48, 144 and 184 and the position at 90.
    if (atSide)
        return makeSideToolbar(bar, commands, actionOf, hint);
    const int toolbarHeight = bar->height();
    QLabel *lblPosizione = nullptr;
    int x = 8;
    for (const SchedaCommand &command : commands) {
        const QString &name = command.name;
        if (name == QLatin1String("|")) {
            // A vertical separator 3 past the cursor, 10 pixels short of the top and the bottom.
            makeLine(bar, QRect(x + 3, 10, 1, toolbarHeight - 20));
            x += 8;
            continue;
        }
        if (name == QLatin1String("lblPosizione")) {
            lblPosizione = makePosition(bar, QRect(x + 2, 14, 52, 34));
            x += 56;
            continue;
        }
        const QString label = commandLabel(command);
        const QPixmap face = command.wide
            ? wideCommandPixmap(commandPicture(name), label, toolbarHeight - 8)
            : commandPixmap(commandPicture(name), label, QSize(label.isEmpty() ? 40 : 64, toolbarHeight - 8));
        makeCommand(bar, command, face, QPoint(x, 4), actionOf, hint);
        x += face.width();
    }
    return lblPosizione;
}
