/*
 * Builds the deadline window on TfrmScheda by filling one SchedaMember description and handing it
 * to build(): record layout, yearly extension, card fields, toolbar commands, side buttons, save
 * checks and start-panel hooks. On save the pick lists and the cost are tidied first, then the
 * listed checks run, the last of which writes the hidden Ora and Data fields from the picks. Each
 * show proposes the current year and then scans that year's archive with the due rule to set the
 * warning pictures, the OK button and the sound. Apri opens a chosen year on the card, and the
 * other commands open searches or modal lists over archivePath(). Searches answer through keys
 * registered in the constructor, which fill the card or show a chosen record.
 */
#include "deadlines/TfrmScadenzario.h"

#include "clients/TfrmTrovaClienti.h"
#include "common/checkers/CheckerWindows.h"
#include "common/fields/FieldFilters.h"
#include "common/fields/YearField.h"
#include "common/help/HelpTopics.h"
#include "common/platform/Clock.h"
#include "common/platform/Messages.h"
#include "common/platform/Modal.h"
#include "common/platform/ProgramFolder.h"
#include "common/platform/WarningSound.h"
#include "common/records/ArchiveFile.h"
#include "common/records/RecordCondition.h"
#include "common/records/TextRoutines.h"
#include "common/records/ValueTexts.h"
#include "common/scheda/CardPlaces.h"
#include "common/widgets/ClickableLabel.h"
#include "common/widgets/WindowLook.h"
#include "deadlines/DeadlineGrids.h"
#include "deadlines/DeadlineLists.h"
#include "deadlines/DeadlineSheet.h"
#include "deadlines/DueRule.h"
#include "deadlines/SchedaScadenza.h"
#include "deadlines/TfrmTrovaScadenzario.h"
#include "tariffs/SchedaTariffa.h"
#include "tariffs/TfrmTrovaTariffario.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>


// Null until the instance is created at start-up.
TfrmScadenzario *frmScadenzario = nullptr;

namespace {

// LF CR LF CR, not CR LF: how these messages break between paragraphs.
const QString lfcr2 = QStringLiteral("\n\r\n\r");
// Joined to ProgramFolder() on each due check that finds something; if loading it fails, the
// warning stays silent.
const QString soundFile = QStringLiteral("Avviso.mp3");
const QColor titleBlue(0x1F, 0x4E, 0x79);
// Height of the card area, passed to build() as recordHeight.
constexpr int cardHeight = 516;

// The days of notice, with the rest of their sentence after them.
const QRect noticePlace = CardCell(0, 548, 50);

// The card's fields in record order, each tied by name to a SchedaScadenza field; fields without
// .control are addressed below as "txt" plus their name (txtGiorno, txtCliente). Anno is a label
// kept on New, while Data and Ora are hidden and written only by buildDateAndTime on save. The day
// picks run from 1 to 31 for every month, so a day the month lacks is caught only when the date is
// built.
QList<SchedaField> deadlineFields()
{
    using K = FieldKind;
    // Duplicate empties the day and month, so a copy cannot be saved until the required-field
    // checks get a new date.
    const DuplicateRule emptied{DuplicateRule::Empty};
    // Hour and minutes go back to "00" on Duplicate, the same text New puts in, so a copy still
    // passes the two-character checks without a new pick.
    const DuplicateRule midnight{DuplicateRule::Text, QStringLiteral("00")};
    return {
        {.field = "Giorno", .kind = K::PickList, .caption = "Giorno:", .geometry = CardCell(0, 16, 64),
         .choices = TwoDigitNumbers(1, 31), .onDuplicate = emptied},
        {.field = "Mese", .kind = K::PickList, .caption = "Mese:", .geometry = CardCell(0, 92, 140),
         .choices = ItalianMonthNames(), .onDuplicate = emptied},
        {.field = "Anno", .control = "lblAnno", .kind = K::Label, .caption = "ANNO", .geometry = QRect(244, 18, 116, 40),
         .keptOnNew = true},
        {.field = "Data", .control = "lblData", .kind = K::Hidden},
        {.field = "OreApp", .kind = K::PickList, .caption = "Ore:", .geometry = CardCell(0, 376, 64), .onNew = "00",
         .choices = TwoDigitNumbers(0, 23), .onDuplicate = midnight},
        {.field = "MinutiApp", .kind = K::PickList, .caption = "Minuti:", .geometry = CardCell(0, 452, 64), .onNew = "00",
         .choices = TwoDigitNumbers(0, 59), .onDuplicate = midnight},
        {.field = "Ora", .control = "lblOra", .kind = K::Hidden},
        {.field = "Avviso", .kind = K::Digits, .caption = "Avvisa n.", .geometry = noticePlace},
        {.field = "Cliente", .caption = "Cognome e nome Cliente:", .geometry = CardCell(1, 16, 300)},
        {.field = "CodFisc", .kind = K::Code, .caption = "Codice fiscale:", .geometry = CardCell(1, 362, 180)},
        {.field = "Recapito", .caption = "Recapito preferenziale:", .geometry = CardCell(1, 586, 192)},
        {.field = "ID", .caption = "Codice ID servizio:", .geometry = CardCell(2, 16, 200)},
        {.field = "Tipologia", .caption = "Tipologia:", .geometry = CardCell(2, 228, 550)},
        {.field = "Descrizione", .caption = "Descrizione:", .geometry = CardCell(3, 16, 762)},
        {.field = "Uffici", .caption = "Uffici interessati:", .geometry = CardCell(4, 16, 375)},
        {.field = "Requisiti", .caption = "Requisiti necessari:", .geometry = CardCell(4, 403, 375)},
        {.field = "Documenti", .caption = "Documenti richiesti:", .geometry = CardCell(5, 16, 375)},
        {.field = "Persona", .caption = "Persona addetta:", .geometry = CardCell(5, 403, 375)},
        {.field = "Dettagli", .caption = "Causale scadenza:", .geometry = CardCell(6, 16, 762)},
        {.field = "Pagamento", .caption = "Modalità di pagamento:", .geometry = CardCell(7, 16, 300)},
        {.field = "Costo", .kind = K::Money, .caption = "Tariffa ordinaria:", .geometry = CardCell(7, 328, 130),
         .onNew = EmptyMoneyText},
        {.field = "Spese", .caption = "Spese accessorie:", .geometry = CardCell(7, 470, 308)},
        {.field = "Note", .caption = "Note:", .geometry = CardCell(8, 16, 762)},
        {.field = "DaConfermare", .control = "chkDaConfermare", .kind = K::YesNo,
         .caption = "Appuntamento da confermare", .geometry = CardCell(9, 16, 300),
         .hint = "Spunta questa casella per annotare che l'appuntamento è in attesa di conferma."},
        {.field = "Effettuata", .control = "chkEffettuata", .kind = K::YesNo, .caption = "Pagamento effettuato",
         .geometry = CardCell(9, 340, 300),
         .hint = "Spunta questa casella per annotare che il pagamento è stata effettuato."},
    };
}

// A box of the start panel: pale, with the blue edge.
QWidget *makeBox(QWidget *panel, const QString &name, const QRect &place)
{
    return MakeRoundedBox(panel, name, place, QColor(0xF4, 0xF8, 0xFC), PanelEdgeColour(), 8);
}

} // namespace

// The warning sound and the printed sheet's template are made before build(); setWarningSound can
// replace the sound afterwards, before any show plays it.
TfrmScadenzario::TfrmScadenzario(QWidget *parent)
    : TfrmScheda(parent), sound(std::make_unique<MediaWarningSound>()), repScheda(MakeSchedaInformativa())
{
    // Everything the shared card window needs is gathered here and moved into build() at the end.
    SchedaMember deadline;
    deadline.objectName = QStringLiteral("frmScadenzario");
    deadline.title = QStringLiteral("Scadenze e appuntamenti");
    deadline.layout = &SchedaScadenza::Layout();
    deadline.yearExtension = QString::fromLatin1(SchedaScadenza::Extension);
    deadline.fields = deadlineFields();
    deadline.chainWraps = true;
    deadline.appendedText = QStringLiteral("La scheda corrente è stata salvata in archivio.");
    deadline.helpTitle = HelpTopic::Scadenzario;
    deadline.helpText = ScadenzarioHelpText();
    deadline.recordHeight = cardHeight;
    deadline.toolbarAtSide = true;
    deadline.duplicateOpensArchive = true;

    // Each entry gives the control name and, where needed, a hint, an action and a caption.
    // Entries with no action here, such as cmdNuovo, cmdSalva or cmdEsci, list no handler of their
    // own; "|" entries split the toolbar into groups, and NavigationCommands() are appended after
    // the last one.
    deadline.commands = QList<SchedaCommand>{
        {"cmdNuovo", QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda.")},
        {"cmdDuplica", QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.")},
        {"cmdImporta", QStringLiteral("Importa i dati dal tariffario servizi."), [this] { cmdImportaClick(); },
         QStringLiteral("Importa dati")},
        {"cmdSalva"},
        {"cmdTrova", {}, [this] { cmdTrovaClick(); }},
        {"cmdStampa", {}, [this] { cmdStampaClick(); }},
        {"|"},
        {"cmdEsporta", {}, [this] { cmdEsportaClick(); }, QStringLiteral("Esporta archivio")},
        {"cmdDaConfermare", QStringLiteral("Visualizza l'elenco degli appuntamenti in attesa di conferma."),
         [this] { cmdDaConfermareClick(); }, QStringLiteral("Da confermare")},
        {"cmdDaEffettuare", QStringLiteral("Visualizza il riepilogo dei pagamenti da effettuare, sia scaduti che non."),
         [this] { cmdDaEffettuareClick(); }, QStringLiteral("Da effettuare")},
        {"cmdEffettuate", QStringLiteral("Visualizza il riepilogo storico dei pagamenti effettuati."),
         [this] { cmdEffettuateClick(); }, QStringLiteral("Effettuati")},
        {"|"},
        {"cmdGuida", QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        {"cmdEsci"},
        {"|"},
    } + NavigationCommands();

    // Each button is placed with ButtonBeside from the geometry of a field already in
    // deadline.fields, so this must come after the fields are set, and moving txtCliente or
    // txtCodFisc in deadlineFields moves its button too.
    deadline.buttons = {
        {"impPersona", ButtonBeside(PlaceOf(deadline.fields, "txtCliente")), QStringLiteral(":/pictures/imp_persona.svg"),
         QStringLiteral("Importa i dati dall'archivio anagrafico dei Clienti."), [this] { impPersonaClick(); }},
        {"btnCodFisc", ButtonBeside(PlaceOf(deadline.fields, "txtCodFisc")),
         QStringLiteral(":/pictures/btn_controlla.svg"), QStringLiteral("Controlla il codice fiscale."),
         [this] { btnCodFiscClick(); }},
    };

    // The rest of the notice sentence is placed from noticePlace, 10 pixels right of the field and
    // 3 lower, so it follows the field if noticePlace changes.
    deadline.makeCard = [](QWidget *card) {
        MakeText(card, QStringLiteral("lblAvvisoGiorni"), QStringLiteral("giorni prima della scadenza."),
                 QRect(noticePlace.right() + 10, noticePlace.y() + 3, 230, 20), 12);
    };

    // Save: the pick lists keep their texts without a pick, and an empty cost is zero,
    // before any check.
    deadline.beforeChecks = [this] {
        fields().dropPicks();
        // An empty or blank cost is stored as EmptyMoneyText, the same text a new card starts
        // with, so Costo is never saved blank.
        if (TrimText(fieldText(QStringLiteral("txtCosto"))).isEmpty())
            setFieldText(QStringLiteral("txtCosto"), EmptyMoneyText);
    };
    // Wraps twoCharacters in a custom check; the control name is turned into a QString once and
    // captured by value with the message, so each check keeps its own copies.
    const auto twoCharacterCheck = [this](const char *control, const QString &message) {
        return SchedaCheck{.custom = [this, name = QString::fromLatin1(control), message] {
            return twoCharacters(name, message);
        }};
    };
    // Order matters: each field's required check comes before its two-character check, so an empty
    // day gets the "required" message while a one-character day such as "5" gets the two-digit
    // one. buildDateAndTime comes last, once day, month, hour and minutes have passed their
    // checks.
    deadline.checks = {
        RequiredField("txtGiorno", QStringLiteral("il giorno della scadenza.")),
        twoCharacterCheck("txtGiorno", RequiredMessage(QStringLiteral("il giorno della scadenza usando due cifre."))),
        RequiredField("txtMese", QStringLiteral("il mese della scadenza.")),
        RequiredField("txtOreApp", QStringLiteral("l'ora dell'appuntamento.")),
        RequiredField("txtMinutiApp", QStringLiteral("i minuti dell'ora dell'appuntamento.")),
        twoCharacterCheck("txtOreApp", RequiredMessage(QStringLiteral("l'ora dell'appuntamento usando due cifre."))),
        twoCharacterCheck("txtMinutiApp", RequiredMessage(QStringLiteral("i minuti dell'ora dell'appuntamento usando due cifre."))),
        RequiredField("txtAvviso", QStringLiteral("i giorni di preavviso.")),
        RequiredField("txtCliente", QStringLiteral("il nome del Cliente.")),
        RequiredField("txtDettagli", QStringLiteral("la causale della scadenza.")),
        {.custom = [this] { return buildDateAndTime(); }},
    };

    deadline.makeStartPanel = [this](QWidget *panel) { makeStartPanel(panel); };
    // Every show proposes the current year; the due check comes last.
    deadline.startShown = [this] {
        txtAnno->setText(CurrentYearText());
        // Selected so that typing a year replaces the proposed one.
        txtAnno->selectAll();
        txtAnno->setFocus(Qt::OtherFocusReason);
    };
    deadline.onShow = [this] { checkDueDeadlines(); };
    // The sound never outlasts the window.
    deadline.onClose = [this] { sound->stop(); };
    // deadline is moved from here on and must not be read after this line.
    build(std::move(deadline));

    // A client chosen in the client search opened beside the client's name.
    ClientImportKeys().Register(QStringLiteral("scadenzario"), this,
                                ImportClientInto(fields().writer(),
                                                 {.name = "txtCliente", .code = "txtCodFisc", .phone = "txtRecapito"}));
    // A tariff chosen in the tariff search opened by "Importa dati".
    TariffImportKeys().Register(QStringLiteral("scadenzario"), this,
                                [this](const FoundRecord &found) { importTariff(found.record); });
    // A deadline chosen in the search or in one of the lists, with its position.
    DeadlineKeys().Register(DeadlineWindowKey, this,
                            [this](const FoundRecord &found) { showRecord(found.record, found.position); });
}

// Defaulted here, where WarningSound is a complete type, because the header only forward-declares
// it and std::unique_ptr needs the full type to delete it.
TfrmScadenzario::~TfrmScadenzario() = default;

// Lays out the start panel in fixed pixel places: a white rounded background, the logo, three
// boxes for the year, the calendar and the due warning, and help and exit pictures in the corners.
// The widgets that the handlers and checkDueDeadlines use are kept in the public members.
void TfrmScadenzario::makeStartPanel(QWidget *panel)
{
    const QSize size = panel->size();
    auto *background = new QWidget(panel);
    background->setObjectName(QStringLiteral("shpSfondo"));
    // Inset 4 pixels on every side from the panel's size as read on entry, so the panel must
    // already have its final size.
    background->setGeometry(QRect(QPoint(4, 4), size - QSize(8, 8)));
    // Without this attribute a plain QWidget does not paint its style-sheet background.
    background->setAttribute(Qt::WA_StyledBackground);
    background->setStyleSheet(QStringLiteral("#shpSfondo { background: white; border-radius: 10px; }"));

    MakePicture(panel, QStringLiteral("imgLogo"), QStringLiteral(":/pictures/logo.svg"), QRect(206, 22, 587, 69));

    // The year of the archive to work on.
    QWidget *year = makeBox(panel, QStringLiteral("panAnno"), QRect(24, 112, 300, 400));
    MakePicture(year, QStringLiteral("imgArchivio"), QStringLiteral(":/pictures/tile_scadenze.svg"),
                QRect(50, 20, 200, 140));
    MakeText(year, QStringLiteral("lblArchivio"),
             QStringLiteral("Accedi all'archivio annuale per inserire o modificare le scadenze."),
             QRect(20, 178, 260, 60), 14, true);
    MakeText(year, QStringLiteral("lblIstruzioni"), QStringLiteral("Indicare l'anno solare e premere Apri."),
             QRect(20, 250, 260, 40));
    // txtAnno exists only from here on; startShown writes into it on every show.
    txtAnno = new QLineEdit(year);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    txtAnno->setGeometry(40, 304, 100, 34);
    txtAnno->setFont(PixelFont(QStringLiteral("Verdana"), 14, true));
    txtAnno->setAlignment(Qt::AlignCenter);
    btnApri = MakeButton(year, QStringLiteral("btnApri"), QStringLiteral("Apri"), QRect(160, 304, 100, 34));
    connect(btnApri, &QPushButton::clicked, this, &TfrmScadenzario::btnApriClick);
    // Enter moves from the year to "Apri" only; Enter there presses it.
    InstallYearField(txtAnno, [this] { btnApri->setFocus(Qt::TabFocusReason); });
    InstallEnterAction(btnApri, [this] { btnApriClick(); });

    // The calendar that leads to the day and month views.
    QWidget *days = makeBox(panel, QStringLiteral("panCalendario"), QRect(346, 112, 320, 400));
    MakeText(days, QStringLiteral("lblCalendario"),
             QStringLiteral("Selezionare una data dal calendario\ne fare clic sui pulsanti in calce per\n"
                            "visualizzare le scadenze relative a\nun giorno o a un mese dell'anno."),
             QRect(16, 12, 290, 72), 13, false, Qt::AlignHCenter | Qt::AlignTop);
    calAppuntamenti = new QCalendarWidget(days);
    calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    calAppuntamenti->setGeometry(16, 88, 288, 220);
    // Hides the week-number column.
    calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calAppuntamenti->setGridVisible(true);
    // Once, at creation: afterwards it keeps the date last picked.
    calAppuntamenti->setSelectedDate(Today());
    btnGiorno = MakeClickablePicture(days, QStringLiteral("btnGiorno"), QStringLiteral(":/pictures/scadenze_giorno.svg"),
                                     QRect(16, 326, 140, 56));
    btnMese = MakeClickablePicture(days, QStringLiteral("btnMese"), QStringLiteral(":/pictures/scadenze_mese.svg"),
                                   QRect(164, 326, 140, 56));

    // The warning: which picture, and the imminent list's OK.
    QWidget *warning = makeBox(panel, QStringLiteral("panAvviso"), QRect(688, 112, 288, 400));
    MakeText(warning, QStringLiteral("lblImminenti"), QStringLiteral("Visualizza le scadenze imminenti."),
             QRect(16, 20, 256, 40), 14, true, Qt::AlignHCenter | Qt::AlignTop);
    // Both pictures share one place; imgPresenti starts hidden, and checkDueDeadlines shows at
    // most one of them.
    imgAssenti = MakePicture(warning, QStringLiteral("imgAssenti"), QStringLiteral(":/pictures/scadenze_assenti.svg"),
                             QRect(34, 76, 220, 170));
    imgPresenti = MakePicture(warning, QStringLiteral("imgPresenti"), QStringLiteral(":/pictures/scadenze_presenti.svg"),
                              QRect(34, 76, 220, 170));
    imgPresenti->hide();
    MakeText(warning, QStringLiteral("lblPremereOK"), QStringLiteral("Premere OK per ottenere l'elenco delle scadenze."),
             QRect(16, 262, 256, 44), 13, false, Qt::AlignHCenter | Qt::AlignTop);
    // Enabled or disabled by checkDueDeadlines, so the list is offered when something is due or
    // when the check could not tell.
    btnOK = MakeButton(warning, QStringLiteral("btnOK"), QStringLiteral("OK"), QRect(94, 318, 100, 34));
    connect(btnOK, &QPushButton::clicked, this, &TfrmScadenzario::btnOKClick);
    connect(btnGiorno, &ClickableLabel::clicked, this, &TfrmScadenzario::btnGiornoClick);
    connect(btnMese, &ClickableLabel::clicked, this, &TfrmScadenzario::btnMeseClick);

    // Help and exit are placed from the panel's right and bottom edges: help 44 pixels in from the
    // right, exit 36 from the right and 32 up from the bottom.
    connect(MakeClickablePicture(panel, QStringLiteral("imgGuida"), QStringLiteral(":/pictures/avvio_guida.svg"),
                                 QRect(size.width() - 44, 16, 29, 28)),
            &ClickableLabel::clicked, this, &TfrmScadenzario::cmdGuidaClick);
    connect(MakeClickablePicture(panel, QStringLiteral("imgEsci"), QStringLiteral(":/pictures/avvio_esci.svg"),
                                 QRect(size.width() - 36, size.height() - 32, 17, 18)),
            &ClickableLabel::clicked, this, &TfrmScadenzario::imgEsciClick);
}

void TfrmScadenzario::setWarningSound(std::unique_ptr<WarningSound> warningSound)
{
    // The previous player is destroyed here; the new one is what later shows load and play, and
    // what closing the window stops.
    sound = std::move(warningSound);
}

void TfrmScadenzario::btnApriClick()
{
    // A year that CheckedYear rejects leaves the panel as it is.
    const std::optional<QString> year = CheckedYear(txtAnno);
    if (!year)
        return;
    // The archive is not opened here: the card's first archive command makes it.
    openYear(*year);
    // lblAnno is kept on New, so this year stays on the card, and buildDateAndTime reads it as the
    // year of every date saved.
    setFieldText(QStringLiteral("lblAnno"), *year);
    openCard();
}

void TfrmScadenzario::imgEsciClick()
{
    close();
}

void TfrmScadenzario::cmdImportaClick()
{
    // The key "scadenzario" must match the one the tariff import is registered under in the
    // constructor, or the chosen tariff never reaches importTariff.
    OpenSearch<TfrmTrovaTariffario>(this, QStringLiteral("scadenzario"));
}

void TfrmScadenzario::impPersonaClick()
{
    // Same key as the client import registration in the constructor, which writes name, fiscal
    // code and contact into txtCliente, txtCodFisc and txtRecapito.
    OpenSearch<TfrmTrovaClienti>(this, QStringLiteral("scadenzario"));
}

void TfrmScadenzario::btnCodFiscClick()
{
    // The checker gets the code as it stands on the card, saved or not.
    OpenFiscalCodeChecker(this, fieldText(QStringLiteral("txtCodFisc")));
}

namespace {

// An on-demand window over the deadline window, shown modally and freed when it closes.
template <typename Window, typename... Arguments>
void OpenModal(TfrmScadenzario *owner, Arguments &&...arguments)
{
    // The window lives on this call's stack, with the deadline window as its owner argument, and
    // is destroyed when ExecModal returns.
    Window window(owner, std::forward<Arguments>(arguments)...);
    ExecModal(window);
}

} // namespace

void TfrmScadenzario::cmdTrovaClick()
{
    // Searches the archive of the year opened with Apri; a chosen result comes back through
    // DeadlineWindowKey, registered in the constructor, and is shown with its position.
    OpenSearch<TfrmTrovaScadenzario>(this, DeadlineWindowKey, archivePath());
}

void TfrmScadenzario::cmdStampaClick()
{
    // The sheet is read from the card's controls as they stand, so unsaved edits are printed too.
    PrintDeadlineSheet(this, repScheda, fields().reader());
}

void TfrmScadenzario::cmdEsportaClick()
{
    // This list and the three after it are given the path of the year opened with Apri, not the
    // current year.
    OpenModal<TfrmExpScadenzario>(this, archivePath());
}

void TfrmScadenzario::cmdDaConfermareClick()
{
    OpenModal<TfrmDaConfermare>(this, archivePath());
}

void TfrmScadenzario::cmdDaEffettuareClick()
{
    OpenModal<TfrmConfermati>(this, archivePath());
}

void TfrmScadenzario::cmdEffettuateClick()
{
    OpenModal<TfrmNonConfermati>(this, archivePath());
}

void TfrmScadenzario::btnOKClick()
{
    // The imminent list is given no archive path, unlike the other lists.
    OpenModal<TfrmExpImminenti>(this);
}

void TfrmScadenzario::btnGiornoClick()
{
    // The date last picked in the calendar; it stays today until another is picked.
    OpenModal<TfrmExpGiornaliere>(this, calAppuntamenti->selectedDate());
}

void TfrmScadenzario::btnMeseClick()
{
    OpenModal<TfrmExpMensili>(this, calAppuntamenti->selectedDate());
}

// Copies nine tariff fields into the card controls of the same meaning, and the tariff's Ordinaria
// into txtCosto; client, date, time, notice, notes and both tick boxes are left untouched.
void TfrmScadenzario::importTariff(const Record &tariff)
{
    using namespace SchedaTariffa;
    const std::pair<const char *, int> sameMeaning[] = {
        {"txtID", ID},           {"txtTipologia", Tipologia}, {"txtDescrizione", Descrizione},
        {"txtUffici", Uffici},   {"txtRequisiti", Requisiti}, {"txtDocumenti", Documenti},
        {"txtPersona", Persona}, {"txtPagamento", Pagamento}, {"txtSpese", Spese},
    };
    for (const auto &[control, field] : sameMeaning)
        setFieldText(QString::fromLatin1(control), tariff.text(field));
    setFieldText(QStringLiteral("txtCosto"), tariff.text(Ordinaria));
}

bool TfrmScadenzario::twoCharacters(const QString &control, const QString &message)
{
    // Counts trimmed characters, not digits: "5" fails and " 05 " passes. On failure it shows the
    // given message, moves focus to the control and returns false.
    if (TrimText(fieldText(control)).size() >= 2)
        return true;
    ShowWarning(message);
    focusField(control);
    return false;
}

// The month text is matched against the month names after LowerAZ on both sides, and its index
// plus one, zero-padded, becomes the month number: the third name gives "03". With day "05" and
// year text Y, lblData becomes "05/03/Y". lblData is written before IsDate is asked, so a date
// that fails still leaves its text in the hidden field.
bool TfrmScadenzario::buildDateAndTime()
{
    // Hour and minutes, each two characters after the checks, give a five-character "HH:MM" such
    // as "09:30", the width of Ora.
    setFieldText(QStringLiteral("lblOra"), TrimText(fieldText(QStringLiteral("txtOreApp"))) + QLatin1Char(':')
                                               + TrimText(fieldText(QStringLiteral("txtMinutiApp"))));
    // The month is compared in lower case, never stored so.
    const QString month = LowerAZ(TrimText(fieldText(QStringLiteral("txtMese"))));
    int number = 0;
    // Stops at the first matching name; number stays 0 only when none matches.
    for (int i = 0; i < ItalianMonthNames().size() && number == 0; ++i) {
        if (LowerAZ(ItalianMonthNames().at(i)) == month)
            number = i + 1;
    }
    if (number == 0) {
        ShowWarning(QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.") + lfcr2
                    + QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida."));
        focusField(QStringLiteral("txtMese"));
        return false;
    }
    // A two-character day, the two-digit month and a four-digit year give ten characters, the
    // width of Data.
    const QString date = TrimText(fieldText(QStringLiteral("txtGiorno"))) + QLatin1Char('/')
                         + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')) + QLatin1Char('/')
                         + TrimText(fieldText(QStringLiteral("lblAnno")));
    setFieldText(QStringLiteral("lblData"), date);
    // On a date IsDate rejects, the message calls it nonexistent and focus goes back to the day,
    // since the day picks allow 31 in any month.
    if (!IsDate(date)) {
        ShowPlain(QStringLiteral("Attenzione: la data ") + TrimText(date) + QStringLiteral(" non esiste.") + lfcr2
                  + QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida."));
        focusField(QStringLiteral("txtGiorno"));
        return false;
    }
    return true;
}

void TfrmScadenzario::checkDueDeadlines()
{
    // The path is built from CurrentYearText(), so a different year opened with Apri is never
    // checked here.
    const ArchiveFile archive(YearlyArchivePath(CurrentYearText(), QString::fromLatin1(SchedaScadenza::Extension)),
                              SchedaScadenza::Layout());
    // Every record is read; one that cannot be judged is passed over, not the end.
    int due = 0;
    // The callback only counts; the record index and view are not used.
    const MatchScan scan = ScanMatching(archive, DueDeadlineCondition(Today()), [&due](int, const RecordView &) { ++due; });
    if (!scan.readWhole) {
        // Unknown: no earlier answer stays on screen as if it were this one's, and the
        // imminent list stays one click away.
        imgAssenti->hide();
        imgPresenti->hide();
        btnOK->setEnabled(true);
        return;
    }
    // Exactly one picture shows: "assenti" for zero due records, "presenti" for one or more, and
    // OK is enabled only in the second case.
    imgAssenti->setVisible(due == 0);
    imgPresenti->setVisible(due > 0);
    btnOK->setEnabled(due > 0);
    // The sound file is loaded on each check that finds something due; if it cannot be loaded the
    // pictures still change but nothing plays.
    if (due > 0 && sound->load(ProgramFolder() + soundFile))
        sound->play();
}

QString ScadenzarioHelpText()
{
    const QStringList paragraphs = {
        QStringLiteral(
            "L'applicazione Scadenze e Appuntamenti permette di annotare e di tenere sotto controllo le scadenze e "
            "gli appuntamenti dello studio, siano essi giornalieri, mensili o annuali: udienze, termini, pagamenti, "
            "incontri con i clienti. Per ogni giorno si possono registrare quante scadenze si desidera, che il "
            "programma presenta in ordine cronologico; per ciascuna si indicano anche i giorni di preavviso, cioè "
            "con quanti giorni di anticipo il programma deve cominciare a segnalarla. L'archivio è annuale: nella "
            "schermata iniziale si indica l'anno solare su cui lavorare e si preme Apri."),
        QStringLiteral(
            "Per registrare una nuova scadenza premere Nuovo e compilare la scheda. Per poterla salvare occorre "
            "indicare il giorno e il mese, scelti dai rispettivi menu a cascata, l'ora e i minuti, i giorni di "
            "preavviso, il nome del Cliente e la causale della scadenza; ora e minuti sono già proposti a 00, "
            "così che un appuntamento senza orario non richiede alcuna scelta. Il nome, il codice fiscale e il "
            "recapito del Cliente si possono importare dall'Anagrafica Clienti con il pulsante accanto al nome, "
            "mentre il comando Importa dati riporta dal Tariffario Servizi i dati del servizio, compresa la "
            "tariffa ordinaria. Premere infine Salva per archiviare la scheda."),
        QStringLiteral(
            "Gli appuntamenti che si ripetono, come un pagamento periodico o le udienze di uno stesso "
            "procedimento, si registrano rapidamente con il comando Duplica: richiamata una scheda già "
            "archiviata, Duplica ne conserva tutti i dati tranne la data e l'ora, che vanno indicate di nuovo; "
            "premendo Salva la copia viene aggiunta all'archivio come una nuova scheda."),
        QStringLiteral(
            "Ogni volta che si apre questa finestra il programma controlla le scadenze dell'anno in corso: se ce "
            "n'è almeno una imminente, cioè entro i giorni di preavviso indicati nella sua scheda, compare un "
            "avviso accompagnato da un segnale acustico, e premendo OK si ottiene l'elenco delle scadenze "
            "imminenti. Con il calendario della schermata iniziale e i due pulsanti sotto di esso si "
            "visualizzano inoltre tutte le scadenze del giorno o del mese scelto."),
        QStringLiteral(
            "Per un appuntamento non ancora definito si spunta la casella Appuntamento da confermare. Il comando "
            "Da confermare elenca tutti gli appuntamenti in attesa di conferma, riportando per ciascuno la "
            "causale, la data, l'ora, il Cliente, il codice del servizio e la tariffa; confermato "
            "l'appuntamento, basta togliere la spunta e salvare di nuovo la scheda."),
        QStringLiteral(
            "Le scadenze che riguardano un pagamento si seguono con la casella Pagamento effettuato, da spuntare "
            "quando il pagamento è avvenuto. Il comando Da effettuare riepiloga i pagamenti ancora da effettuare, "
            "sia scaduti che non; nell'elenco si può cercare un Cliente digitandone il nome e premendo Trova, e "
            "con un doppio clic su una riga la relativa scheda viene caricata nella finestra, pronta per essere "
            "aggiornata."),
        QStringLiteral(
            "Poiché per ogni giorno si possono registrare quante scadenze si desidera, le viste del giorno, del "
            "mese e delle scadenze imminenti le presentano in ordine di data e di ora, qualunque sia l'ordine in "
            "cui sono state inserite. Il comando Effettuati mostra invece lo storico dei pagamenti già "
            "effettuati."),
        QStringLiteral(
            "Il comando Trova cerca le schede dell'anno aperto secondo più criteri contemporaneamente, ad esempio "
            "la data, l'ora, il Cliente, il servizio o la causale, anche indicandone soltanto una parte; l'elenco "
            "dei risultati può essere stampato e con un doppio clic su un risultato la scheda viene caricata "
            "nella finestra."),
        QStringLiteral(
            "Il comando Esporta archivio trasferisce tutte le schede dell'anno aperto in un foglio di Microsoft "
            "Excel, il file Scadenze_e_Appuntamenti.xls nella cartella del programma, che si può consultare, "
            "modificare, stampare e salvare con un altro nome con i più diffusi programmi per ufficio."),
    };
    // Paragraphs are separated by CR LF CR LF, not by the LF CR pairs the warning messages use.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}
