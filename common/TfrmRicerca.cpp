/*
 * Runs a record search in two stages on top of ResultDialog: first a start panel laid over the
 * inherited result panel, with one labelled edit per filter in the RicercaMember, then the
 * inherited result list. Pressing Cerca shows a wait label first. The click then pairs each edit's
 * text with its field, asks CollectResultLines for the matching lines and, on success, hands them
 * to showLines and swaps the panels. The event filter moves focus through the edits with Enter and
 * shows each edit's yellow frame while the edit has focus. writeChosen passes a chosen record to
 * the member's optional writeBack callback.
 */
#include "common/TfrmRicerca.h"

#include "common/ArchiveFile.h"
#include "common/Messages.h"
#include "common/TextRoutines.h"

#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

QFont PixelFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel *MakeText(QWidget *parent, const QString &text, QPoint at, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    label->move(at);
    label->adjustSize();
    return label;
}

// Hidden label that holds text under a name on the start panel.
QLabel *MakeHidden(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->hide();
    return label;
}

} // namespace

TfrmRicerca::TfrmRicerca(QWidget *owner, RicercaMember member)
    : ResultDialog(owner, member.result, true), search(std::move(member))
{
    // The inherited result panel stays hidden until a search succeeds, and panAvvio takes the
    // whole 862x560 area in its place.
    panContainer->hide();
    panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    panAvvio->setGeometry(0, 0, 862, 560);

    const QFont text = PixelFont(12);
    MakeText(panAvvio,
             QStringLiteral("Immettere nei campi prescelti una o più parole consecutive presenti nelle schede da "
                            "trovare e premere il pulsante Cerca."),
             {16, 12}, text);
    MakeText(panAvvio, QStringLiteral("Lasciare in bianco tutti gli altri campi."), {16, 32}, text);
    MakeText(panAvvio, QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."),
             {16, 52}, text);

    // Two columns, the filters taking them in turn, so the Enter order reads across.
    for (qsizetype i = 0; i < search.filters.size(); ++i) {
        const SearchFilterSpec &spec = search.filters.at(i);
        const QString control = QString::fromLatin1(spec.control);
        // Even indexes go left and odd ones right, with a row every 76 pixels: index 3 lands at x
        // 439, y 88 + 1*76 = 164.
        const int x = i % 2 == 0 ? 16 : 439;
        const int y = 88 + int(i / 2) * 76;
        MakeText(panAvvio, spec.caption, {x, y}, PixelFont(12, true));
        // The frame is created before the edit, so the edit is stacked above it. Being 3 pixels
        // further left and up and 6 pixels wider and taller, the frame shows as a 3-pixel yellow
        // border around the edit.
        auto *highlight = new QFrame(panAvvio);
        highlight->setObjectName(QStringLiteral("eff") + control.mid(3));
        highlight->setGeometry(x - 3, y + 17, 413, 36);
        highlight->setStyleSheet(QStringLiteral("background: yellow;"));
        highlight->hide();
        auto *edit = new QLineEdit(panAvvio);
        edit->setObjectName(control);
        edit->setGeometry(x, y + 20, 407, 30);
        edit->setFont(PixelFont(16, search.boldFilters));
        edit->installEventFilter(this);
        // filters keeps the edits in creation order, and eventFilter relies on that order for
        // Enter.
        filters.append({edit, highlight, spec.field});
    }

    btnCerca = new QPushButton(QStringLiteral("Cerca"), panAvvio);
    btnCerca->setObjectName(QStringLiteral("btnCerca"));
    btnCerca->setGeometry(512, 506, 161, 41);
    btnAnnulla = new QPushButton(QStringLiteral("Chiudi"), panAvvio);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnAnnulla->setGeometry(685, 506, 161, 41);
    for (QPushButton *button : {btnCerca, btnAnnulla}) {
        button->setFont(text);
        // Not auto-default, so Enter in an edit does not press Cerca or Chiudi; the event filter
        // handles Enter instead.
        button->setAutoDefault(false);
    }
    // pressed fires before clicked, so the wait label is shown before the search in btnCercaClick
    // starts.
    connect(btnCerca, &QPushButton::pressed, this, &TfrmRicerca::btnCercaMouseDown);
    connect(btnCerca, &QPushButton::clicked, this, &TfrmRicerca::btnCercaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmRicerca::btnAnnullaClick);

    lblAttendere = MakeText(panAvvio, QStringLiteral("Ricerca schede in corso. Attendere..."), {16, 518},
                            PixelFont(12, true));
    lblAttendere->setObjectName(QStringLiteral("lblAttendere"));
    lblAttendere->setStyleSheet(QStringLiteral("color: #DC143C;"));
    lblAttendere->hide();
    lblConta = MakeHidden(panAvvio, QStringLiteral("lblConta"));
    lblMemory = MakeHidden(panAvvio, QStringLiteral("lblMemory"));
    lblTrovate->setText(search.countWording + QStringLiteral("0 schede."));
}

TfrmRicerca::~TfrmRicerca() = default;

void TfrmRicerca::formShow()
{
    ResultDialog::formShow();
    if (!filters.isEmpty())
        filters.first().edit->setFocus(Qt::OtherFocusReason);
}

void TfrmRicerca::formClose()
{
    ResultDialog::formClose();
    // Hides the wait label so that a later showing starts without it.
    lblAttendere->hide();
}

void TfrmRicerca::btnCercaMouseDown()
{
    lblAttendere->show();
    // repaint() paints at once instead of scheduling an update, because the click handler that
    // follows runs the search before returning to the event loop.
    lblAttendere->repaint();
}

void TfrmRicerca::btnCercaClick()
{
    QList<FieldFilter> typed;
    // Every edit is passed, empty ones included; lblConta records how many of them FiltersInUse
    // keeps.
    for (const Filter &filter : std::as_const(filters))
        typed.append({filter.field, filter.edit->text()});
    lblConta->setText(QString::number(FiltersInUse(typed).size()));

    QStringList found;
    // On failure the panels stay as they were and the wait label is hidden, so the user can search
    // again.
    if (!CollectResultLines(archive(), member().columns, typed, {}, found)) {
        ShowPlain(ArchiveFailureMessage());
        lblAttendere->hide();
        return;
    }
    showLines(std::move(found));
    lblTrovate->setText(search.countWording + QString::number(lstRecords->count()) + QStringLiteral(" schede."));
    panAvvio->hide();
    panContainer->show();
    // Focus moves to the inherited txtTrova, emptied, on the result panel.
    txtTrova->clear();
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TfrmRicerca::btnAnnullaClick()
{
    closeByButton();
}

void TfrmRicerca::writeChosen(const FoundRecord &found)
{
    // Nothing is written when there is no writeBack; otherwise the trimmed text of the hidden
    // lblMemory goes along with the record.
    if (search.writeBack)
        search.writeBack(TrimText(lblMemory->text()), found);
}

bool TfrmRicerca::eventFilter(QObject *watched, QEvent *event)
{
    for (qsizetype i = 0; i < filters.size(); ++i) {
        // Only events for the filter edits get special handling; any other object goes straight to
        // the base filter.
        if (filters.at(i).edit != watched)
            continue;
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Enter moves to the next edit, and the last one wraps to the first: with 5
                // filters, index 4 goes to (4+1) % 5 = 0. Returning true keeps the key from the
                // edit.
                filters.at((i + 1) % filters.size()).edit->setFocus(Qt::TabFocusReason);
                return true;
            }
            break;
        }
        case QEvent::FocusIn:
            filters.at(i).highlight->show();
            break;
        case QEvent::FocusOut: {
            // A message box or a popup taking the focus leaves the field highlighted.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                filters.at(i).highlight->hide();
            break;
        }
        default:
            break;
        }
        break;
    }
    return ResultDialog::eventFilter(watched, event);
}
