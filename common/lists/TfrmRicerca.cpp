/*
 * The search dialog first shows a filter page of labelled, highlighted edits built from the
 * member's filter list. Cerca reads every edit, collects the lines of the matching records from
 * the archive and puts the result page in place of the filter page. The waiting label appears on
 * the press of Cerca and is hidden again on a failure or on close. A chosen record goes to the
 * writer registered under the caller's key held in lblMemory.
 */
#include "common/lists/TfrmRicerca.h"

#include "common/records/ArchiveFile.h"
#include "common/fields/FieldFilters.h"
#include "common/platform/Messages.h"
#include "common/records/TextRoutines.h"
#include "common/widgets/WindowLook.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// These labels are never drawn; they only hold values as text.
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
    // The result page stays hidden until a search succeeds, while the filter page covers the whole
    // dialog.
    panContainer->hide();
    panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    const QSize size = search.result.size;
    panAvvio->setGeometry(QRect(QPoint(0, 0), size));

    const QString verdana = QStringLiteral("Verdana");
    const QFont text = PixelFont(verdana, 12);
    MakeLabel(panAvvio, QStringLiteral("lblIstruzioni1"),
              QStringLiteral("Immettere nei campi prescelti una o più parole consecutive presenti nelle schede da "
                             "trovare e premere il pulsante Cerca."),
              {16, 12}, text);
    MakeLabel(panAvvio, QStringLiteral("lblIstruzioni2"), QStringLiteral("Lasciare in bianco tutti gli altri campi."),
              {16, 32}, text);
    MakeLabel(panAvvio, QStringLiteral("lblIstruzioni3"),
              QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."), {16, 52},
              text);

    // Two columns, the filters taking them in turn, so the Enter order reads across.
    for (qsizetype i = 0; i < search.filters.size(); ++i) {
        const SearchFilterSpec &entry = search.filters.at(i);
        const QString &control = entry.control;
        // Even filters go to the left and odd ones to the right, two to a row and 76 pixels apart:
        // the fourth filter (i = 3) sits at 439, 164.
        const int x = i % 2 == 0 ? 16 : 439;
        const int y = 88 + int(i / 2) * 76;
        // The label's name replaces the control's first three characters, so "txtCognome" gives
        // "lblCognome".
        MakeLabel(panAvvio, QStringLiteral("lbl") + control.mid(3), entry.caption, {x, y}, PixelFont(verdana, 12, true));
        // The highlight frames the edit by 3 pixels on each side: 413 by 36 around the edit's 407
        // by 30.
        QWidget *highlight = MakeRectangle(panAvvio, QStringLiteral("eff") + control.mid(3),
                                           {x - 3, y + 17, 413, 36}, Qt::yellow);
        auto *edit = new QLineEdit(panAvvio);
        edit->setObjectName(control);
        edit->setGeometry(x, y + 20, 407, 30);
        edit->setFont(PixelFont(verdana, 12, search.boldFilters));
        InstallHighlight(edit, highlight);
        filters.append({edit, entry.field});
    }
    // Enter goes to the next filter, the last leading back to the first; never to Cerca.
    for (qsizetype i = 0; i < filters.size(); ++i) {
        // The modulo sends the last edit back to the first; with no filters this loop does not
        // run.
        QLineEdit *next = filters.at((i + 1) % filters.size()).edit;
        InstallEnterAction(filters.at(i).edit, [next] { next->setFocus(Qt::TabFocusReason); });
    }

    // Both buttons are 161 wide and sit at the bottom right: with a width of 870, Cerca spans 520
    // to 681 and Chiudi spans 693 to 854.
    btnCerca = MakeButton(panAvvio, QStringLiteral("btnCerca"), QStringLiteral("Cerca"), {size.width() - 350, size.height() - 54, 161, 41});
    btnAnnulla = MakeButton(panAvvio, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"),
                            {size.width() - 177, size.height() - 54, 161, 41});
    // The press shows the waiting label before the click runs the search.
    connect(btnCerca, &QPushButton::pressed, this, &TfrmRicerca::btnCercaMouseDown);
    connect(btnCerca, &QPushButton::clicked, this, &TfrmRicerca::btnCercaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmRicerca::btnAnnullaClick);

    lblAttendere = MakeLabel(panAvvio, QStringLiteral("lblAttendere"), QStringLiteral("Ricerca schede in corso. Attendere..."),
                             {16, size.height() - 42}, PixelFont(verdana, 12, true), QColor(0xDC, 0x14, 0x3C));
    lblAttendere->hide();
    lblConta = MakeHidden(panAvvio, QStringLiteral("lblConta"));
    lblMemory = MakeKeyLabel(panAvvio);
    lblTrovate->setText(search.countWording + QStringLiteral("0 schede."));
    addExtraControls();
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
    // Hiding the waiting label here keeps it from showing if the dialog appears again.
    lblAttendere->hide();
}

void TfrmRicerca::btnCercaMouseDown()
{
    lblAttendere->show();
    // repaint draws the label at once, because the search that follows on the click holds the
    // event loop and a queued update would only be drawn after it.
    lblAttendere->repaint();
}

void TfrmRicerca::btnCercaClick()
{
    QList<FieldFilter> typed;
    // Every edit is passed, blank ones too; FiltersInUse drops the blank ones, and lblConta keeps
    // how many remain.
    for (const Filter &filter : std::as_const(filters))
        typed.append({filter.field, filter.edit->text()});
    lblConta->setText(QString::number(FiltersInUse(typed).size()));

    QStringList found;
    // On a failure the filter page stays, so the search can be tried again, and the waiting label
    // goes because the search has ended.
    if (!CollectResultLines(archive(), member().columns, typed, {}, found)) {
        ShowPlain(ArchiveFailureMessage());
        lblAttendere->hide();
        return;
    }
    page->showLines(std::move(found));
    lblTrovate->setText(search.countWording + QString::number(lstRecords->count()) + QStringLiteral(" schede."));
    panAvvio->hide();
    panContainer->show();
    // From here the dialog shows the result page, and its empty find field takes the focus.
    txtTrova->clear();
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TfrmRicerca::btnAnnullaClick()
{
    closeByButton();
}

void TfrmRicerca::writeChosen(const FoundRecord &found)
{
    // Without a registry the chosen record is not delivered.
    if (search.keys)
        search.keys->Deliver(TrimText(lblMemory->text()), found);
}
