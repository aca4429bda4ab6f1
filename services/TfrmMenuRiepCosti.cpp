/*
 * Builds the full-screen fee summary query on a centred card. The card holds instructions, two
 * group boxes for the ends of the period, and a FieldSet with the query fields. Typing the year
 * copies it into the ANNO label of both period ends. Pressing "Visualizza riepilogo" shows a wait
 * notice. The click then checks the year and the four day and month picks in order and builds two
 * dd/mm/yyyy dates into hidden labels. It checks the interval, reads the fee summary from that
 * year's archive and shows it in a modal TfrmRiepCosti. The hidden labels lblDataInizio,
 * lblDataFine and lblFile carry the built values between steps.
 */
#include "services/TfrmMenuRiepCosti.h"

#include "clients/TfrmTrovaClienti.h"
#include "common/fields/DateInterval.h"
#include "common/fields/FieldSet.h"
#include "common/fields/YearField.h"
#include "common/platform/Launcher.h"
#include "common/platform/Messages.h"
#include "common/platform/Modal.h"
#include "common/records/TextRoutines.h"
#include "common/records/ValueTexts.h"
#include "common/widgets/ClickableLabel.h"
#include "common/widgets/WindowLook.h"
#include "services/FeeSummary.h"
#include "services/SchedaServizio.h"
#include "services/TfrmRiepCosti.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmMenuRiepCosti *frmMenuRiepCosti = nullptr;

namespace {

// Size of the card panel; resizeEvent keeps it centred in the full-screen window.
constexpr QSize panelSize(860, 600);

// The day and month of one end of the period, in its group, and the year shown beside them.
QList<SchedaField> PeriodEnd(const QString &end, const QString &group)
{
    using K = FieldKind;
    // The field names are built by appending end, so "Inizio" yields the controls txtGiornoInizio,
    // txtMeseInizio and lblAnnoInizio that the constructor and the click handler reach by name.
    // group must equal the object name given to MakeGroup. The day choices run from 1 to 31
    // whatever month is picked.
    return {
        {.field = "Giorno" + end, .kind = K::DigitPickList, .caption = "Giorno:", .geometry = QRect(18, 52, 70, 28),
         .maxLength = 2, .choices = TwoDigitNumbers(1, 31), .panel = group},
        {.field = "Mese" + end, .kind = K::PickList, .caption = "Mese:", .geometry = QRect(108, 52, 150, 28),
         .maxLength = 9, .choices = ItalianMonthNames(), .panel = group,
         // Only picked from the list: no key but Enter, which moves on, reaches it.
         .keyPasses = [](const QKeyEvent &) { return false; }, .pickMatch = PickMatch::FoldedAZ},
        {.field = "Anno" + end, .control = "lblAnno" + end, .kind = K::Label, .caption = "ANNO",
         .geometry = QRect(278, 52, 80, 28), .keptOnNew = true, .panel = group},
    };
}

QList<SchedaField> QueryFields()
{
    using K = FieldKind;
    // The type filter sits in the field named Targa, which the click handler reads as txtTarga.
    QList<SchedaField> fields = {
        {.field = "Anno", .kind = K::Year, .caption = "Anno:", .geometry = QRect(40, 252, 80, 28), .keptOnNew = true},
        {.field = "Cliente", .kind = K::Code, .caption = "Codice fiscale Cliente:", .geometry = QRect(142, 252, 220, 28),
         .maxLength = 16},
        {.field = "Targa", .caption = "Tipologia servizio:", .geometry = QRect(410, 252, 410, 28), .maxLength = 250},
    };
    fields += PeriodEnd(QStringLiteral("Inizio"), QStringLiteral("grpInizio"));
    fields += PeriodEnd(QStringLiteral("Fine"), QStringLiteral("grpFine"));
    // Three hidden controls, lblDataInizio, lblDataFine and lblFile, written only by
    // btnVisualizzaClick to hold the built dates and the archive path.
    for (const char *hidden : {"DataInizio", "DataFine", "File"})
        fields.append({.field = hidden, .control = QStringLiteral("lbl") + hidden, .kind = K::Hidden, .keptOnNew = true});
    return fields;
}

// The group is linked to its fields only through its object name, which the .panel values of
// PeriodEnd must match. Callers keep no pointer.
QGroupBox *MakeGroup(QWidget *parent, const QString &name, const QString &title, const QRect &place)
{
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(name);
    group->setGeometry(place);
    group->setFont(PixelFont(QStringLiteral("Verdana"), 13, true));
    return group;
}

} // namespace

TfrmMenuRiepCosti::TfrmMenuRiepCosti(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMenuRiepCosti"));
    setWindowTitle(QStringLiteral(" Causaria - Riepilogo Compensi"));
    MakeFullScreenWindow(this);
    SetVerticalGradient(this, QColor(0x40, 0x8A, 0xB3), Qt::white);

    // resizeEvent tests this pointer before centring, because a resize can reach the window before
    // the panel is made.
    panContainer = MakeCardPanel(this, panelSize);

    MakeText(panContainer, QStringLiteral("lblTesto1"),
             QStringLiteral("E' possibile visualizzare il riepilogo dei compensi per intervallo di tempo indicando il "
                            "codice fiscale del Cliente e/o la tipologia di servizi."),
             QRect(40, 112, 780, 36));
    MakeText(panContainer, QStringLiteral("lblTesto2"),
             QStringLiteral("Compilare i campi sottostanti e premere il pulsante Visualizza riepilogo."),
             QRect(40, 152, 780, 20));
    MakeText(panContainer, QStringLiteral("lblTesto3"),
             QStringLiteral("Indicare l'anno solare di interesse, il codice fiscale del Cliente e/o la tipologia di servizi."),
             QRect(40, 196, 780, 20));
    MakeText(panContainer, QStringLiteral("lblTesto4"),
             QStringLiteral("Per ottenere il riepilogo dei compensi relativi ai servizi erogati a tutti i Clienti, "
                            "lasciare in bianco i campi di testo."),
             QRect(40, 296, 780, 36));
    MakeText(panContainer, QStringLiteral("lblTesto5"),
             QStringLiteral("Indicare l'intervallo di tempo relativo al periodo da riepilogare in base alla data di "
                            "richiesta del servizio."),
             QRect(40, 348, 780, 36));
    MakeGroup(panContainer, QStringLiteral("grpInizio"), QStringLiteral(" Data inizio intervallo: "),
              QRect(40, 392, 380, 96));
    MakeGroup(panContainer, QStringLiteral("grpFine"), QStringLiteral(" Data fine intervallo: "),
              QRect(440, 392, 380, 96));

    fieldSet = new FieldSet(panContainer);
    fieldSet->add(QueryFields());
    // Looked up by control name, so the Year field must yield a QLineEdit named txtAnno. Every
    // later use of txtAnno relies on that.
    txtAnno = qobject_cast<QLineEdit *>(fieldSet->control(QStringLiteral("txtAnno")));
    // Any change of the year, typed, pasted or set, shows beside both dates at once.
    connect(txtAnno, &QLineEdit::textChanged, this, [this](const QString &year) {
        // Both labels get the trimmed year. The period dates are later built from these labels,
        // not from txtAnno.
        fieldSet->setText(QStringLiteral("lblAnnoInizio"), TrimText(year));
        fieldSet->setText(QStringLiteral("lblAnnoFine"), TrimText(year));
    });

    impCliente = MakeClickablePicture(panContainer, QStringLiteral("impCliente"),
                                      QStringLiteral(":/pictures/imp_freccia.svg"), QRect(368, 254, 24, 24));
    // The arrow opens the client search under the key "riepilogo". The chosen client comes back
    // through the ClientImportKeys registration made at the end of the constructor.
    connect(impCliente, &ClickableLabel::clicked, this, &TfrmMenuRiepCosti::impClienteClick);

    btnVisualizza = MakeButton(panContainer, QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza riepilogo"),
                               QRect(440, 520, 220, 41));
    // pressed fires on mouse down, before clicked, so the wait notice is up while the button is
    // held.
    connect(btnVisualizza, &QPushButton::pressed, this, &TfrmMenuRiepCosti::btnVisualizzaMouseDown);
    connect(btnVisualizza, &QPushButton::clicked, this, &TfrmMenuRiepCosti::btnVisualizzaClick);
    btnEsci = MakeButton(panContainer, QStringLiteral("btnEsci"), QStringLiteral("Esci"), QRect(672, 520, 148, 41));
    connect(btnEsci, &QPushButton::clicked, this, &TfrmMenuRiepCosti::btnEsciClick);
    lblAttendere = MakeLabel(panContainer, QStringLiteral("lblAttendere"),
                             QStringLiteral("Caricamento riepilogo in corso. Attendere..."), QPoint(40, 532),
                             PixelFont(QStringLiteral("Verdana"), 13, true), QColor(0xDC, 0x14, 0x3C));
    // Hidden until a press; every exit from btnVisualizzaClick hides it again.
    lblAttendere->hide();

    // Enter walks the query and stops on "Visualizza riepilogo" without pressing it.
    fieldSet->wireEnterChains({{"txtAnno", "txtCliente", "txtTarga", "txtGiornoInizio", "txtMeseInizio",
                                "txtGiornoFine", "txtMeseFine", "btnVisualizza"}});

    // A client chosen through the red arrow gives its fiscal code as the filter.
    ClientImportKeys().Register(QStringLiteral("riepilogo"), this,
                                ImportClientInto(fieldSet->writer(), {.code = "txtCliente"}));
}

TfrmMenuRiepCosti::~TfrmMenuRiepCosti() = default;

QString TfrmMenuRiepCosti::fieldText(const QString &control) const
{
    return fieldSet->text(control);
}

void TfrmMenuRiepCosti::setVisible(bool visible)
{
    // Only a change from hidden to shown counts; a setVisible(true) on a window already visible
    // changes nothing.
    const bool showing = visible && !isVisible();
    if (showing) {
        fieldSet->blank();
        // Set after blank(), so textChanged fires and fills both ANNO labels with the current
        // year.
        txtAnno->setText(CurrentYearText());
    }
    QWidget::setVisible(visible);
    // The focus is given once the window is shown.
    if (showing)
        fieldSet->focus(QStringLiteral("txtCliente"));
}

void TfrmMenuRiepCosti::btnVisualizzaMouseDown()
{
    lblAttendere->show();
    // repaint draws the notice at once, since the work that follows holds up the event loop.
    lblAttendere->repaint();
}

void TfrmMenuRiepCosti::btnVisualizzaClick()
{
    // The wait shown on the press goes while the query is checked, so that no message
    // stands over it, and comes back for the reading of the archive.
    lblAttendere->hide();
    FieldSet &fields = *fieldSet;
    // The built dates are cleared first, so a query that fails a check leaves no dates from an
    // earlier run.
    fields.setText(QStringLiteral("lblDataInizio"), QString());
    fields.setText(QStringLiteral("lblDataFine"), QString());

    // A year that fails the check sends the focus back to the year field, and nothing after it is
    // checked.
    const std::optional<QString> year = CheckedYear(txtAnno);
    if (!year) {
        fields.focus(QStringLiteral("txtAnno"));
        return;
    }
    const QString pick = QStringLiteral("selezionandolo dall'elenco a cascata.");
    // Checked in this order: start day, start month, end day, end month. The first empty one warns
    // and takes the focus.
    const std::pair<const char *, QString> required[] = {
        {"txtGiornoInizio", QStringLiteral("Attenzione: indicare il giorno di inizio intervallo ") + pick},
        {"txtMeseInizio", QStringLiteral("Attenzione: indicare il mese di inizio intervallo ") + pick},
        {"txtGiornoFine", QStringLiteral("Attenzione: indicare il giorno di fine intervallo ") + pick},
        {"txtMeseFine", QStringLiteral("Attenzione: indicare il mese di fine intervallo ") + pick},
    };
    for (const auto &[control, message] : required) {
        if (TrimText(fields.text(QString::fromLatin1(control))).isEmpty()) {
            ShowWarning(message);
            fields.focus(QString::fromLatin1(control));
            return;
        }
    }

    // dd/mm/yyyy from the picked day, the month's number and the year shown beside them.
    const auto built = [&fields](const QString &end) {
        const std::optional<int> month = ItalianMonthNumber(fields.text(QStringLiteral("txtMese") + end));
        return TrimText(fields.text(QStringLiteral("txtGiorno") + end)) + QLatin1Char('/')
            + (month ? QStringLiteral("%1").arg(*month, 2, 10, QLatin1Char('0')) : QString()) + QLatin1Char('/')
            + TrimText(fields.text(QStringLiteral("lblAnno") + end));
    };
    const QString start = built(QStringLiteral("Inizio"));
    const QString end = built(QStringLiteral("Fine"));
    fields.setText(QStringLiteral("lblDataInizio"), start);
    // The end date is written only when the start date reads as a date.
    if (ReadDateText(start))
        fields.setText(QStringLiteral("lblDataFine"), end);
    const std::optional<DateInterval> period = CheckedDateInterval(
        start, end, fields.control(QStringLiteral("txtGiornoInizio")), fields.control(QStringLiteral("txtGiornoFine")));
    // A rejected interval ends the click with the wait notice still hidden.
    if (!period)
        return;

    // The wait notice comes back for the archive read.
    btnVisualizzaMouseDown();
    // The year typed here, whatever year the service window has open.
    fields.setText(QStringLiteral("lblFile"), YearlyArchivePath(*year, QString::fromLatin1(SchedaServizio::Extension)));
    // The two filters go to BuildFeeSummary untrimmed; only the file path is trimmed.
    const QString fiscalCode = fields.text(QStringLiteral("txtCliente"));
    const QString type = fields.text(QStringLiteral("txtTarga"));
    const std::optional<FeeSummary> summary =
        BuildFeeSummary({TrimText(fields.text(QStringLiteral("lblFile"))), fiscalCode, type, *period});
    // No summary is taken to mean that the archive file could not be read.
    if (!summary) {
        lblAttendere->hide();
        ShowPlain(QStringLiteral("Attenzione: il file di archivio non risulta accessibile."));
        return;
    }
    // Each filter counts when it is not blank after trimming, so only a fiscal code gives 1 and
    // both filters give 2.
    const int filtersInUse = int(!TrimText(fiscalCode).isEmpty()) + int(!TrimText(type).isEmpty());
    // The summary window is a local dialog: ExecModal blocks until it closes, and the window is
    // destroyed on return.
    TfrmRiepCosti window(this, {*summary, TrimText(fiscalCode), start, end, filtersInUse});
    ExecModal(window);
    // Closing the summary puts the wait away.
    lblAttendere->hide();
}

void TfrmMenuRiepCosti::impClienteClick()
{
    // Same key as the registration in the constructor, so the client lands in txtCliente.
    OpenSearch<TfrmTrovaClienti>(this, QStringLiteral("riepilogo"));
}

void TfrmMenuRiepCosti::btnEsciClick()
{
    close();
}

void TfrmMenuRiepCosti::closeEvent(QCloseEvent *event)
{
    // Reached both by "Esci" and by the title bar; each returns to the launcher before the close
    // is accepted.
    ReturnToLauncher(this);
    event->accept();
}

void TfrmMenuRiepCosti::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The null check covers a resize that arrives before the panel exists.
    if (panContainer)
        CentreInWindow(panContainer);
}
