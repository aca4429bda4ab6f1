/*
 * Defines the protocol register window. The constructor describes the window in one SchedaMember,
 * covering layout, yearly extension, fields, Enter chains, toolbar commands, required fields and
 * the callbacks for drawing, showing and closing, and passes it to TfrmScheda::build. formShow
 * loads the office and operator and starts a blank card, and formClose stores them again.
 * cmdNuovoClick proposes the next number from the settings and the archive's record count. Each
 * handler makes its own ProtocolSettings and writes it back, so no settings are held between
 * calls.
 */
#include "protocol/TfrmProtocollo.h"

#include "common/help/HelpTopics.h"
#include "common/fields/YearField.h"
#include "common/platform/Messages.h"
#include "common/platform/Modal.h"
#include "common/records/ArchiveFile.h"
#include "common/widgets/WindowLook.h"
#include "protocol/ProtocolloHelp.h"
#include "protocol/ProtocolNumbering.h"
#include "protocol/ProtocolSettings.h"
#include "protocol/SchedaProtocollo.h"
#include "protocol/TfrmExpProtocollo.h"
#include "protocol/TfrmNumerazione.h"
#include "protocol/TfrmRiepProtocollo.h"
#include "protocol/TfrmStampaProtocollo.h"
#include "protocol/TfrmTrovaProtocollo.h"

#include <QLabel>

// Null until the window is created; nothing here sets it.
TfrmProtocollo *frmProtocollo = nullptr;

namespace {

const QString protocolKey = QStringLiteral("protocollo");

// A field 24 pixels high at x, y; its caption stands 18 pixels above it.
QRect at(int x, int y, int width)
{
    // Only the field is placed here: at(290, 40, 150) is 150 by 24 pixels at 290, 40.
    return QRect(x, y, width, 24);
}

// The card's sections, drawn behind the fields; the mouse over them reaches the card,
// which clears the status line.
struct Section {
    const char *name;
    QRect place;
};
// The five sections cover the card to the right of and below tipoPlace. Its 10..264 horizontal
// span leaves a 10-pixel gap before shpDati starts at 274, and both are 152 high.
const Section cardSections[] = {
    {"shpDati", {274, 10, 716, 152}},      {"shpDocumento", {10, 172, 980, 220}},
    {"shpMittente", {10, 402, 485, 112}}, {"shpDestinatario", {505, 402, 485, 112}},
    {"shpCopia", {10, 524, 980, 66}},
};
const QRect tipoPlace(10, 10, 254, 152);

QList<SchedaField> protocolFields()
{
    using K = FieldKind;
    // A field with no control name is reached as "txt" plus its field, as txtNumero in the Enter
    // chains and checks. The Tipologia choices match optEntrata, optUscita and optInterna in
    // order. Its 140 by 96 area at 104, 46 fits inside panTipo's 254 by 152. Ufficio and Operatore
    // are keptOnNew, so the values formShow puts there are meant to outlast the subNuovoRecord
    // call that follows.
    return {
        {.field = "Numero", .caption = "N. protocollo:", .geometry = at(290, 40, 150)},
        {.field = "Tipologia", .control = "panTipo", .kind = K::Radio, .geometry = QRect(104, 46, 140, 96),
         .choices = {"In entrata", "In uscita", "Interna"}, .choiceControls = {"optEntrata", "optUscita", "optInterna"}},
        {.field = "DataReg", .kind = K::Date, .caption = "Data registrazione:", .geometry = at(452, 40, 130),
         .todayOnNew = true, .callerKey = "datareg"},
        {.field = "Ufficio", .caption = "Ufficio:", .geometry = at(594, 40, 186), .keptOnNew = true},
        {.field = "Operatore", .caption = "Operatore:", .geometry = at(792, 40, 186), .keptOnNew = true},
        {.field = "Categoria", .caption = "Categoria:", .geometry = at(290, 100, 250)},
        {.field = "Collocazione", .caption = "Collocazione documento cartaceo:", .geometry = at(552, 100, 426)},
        {.field = "Oggetto", .caption = "Oggetto:", .geometry = at(26, 200, 948)},
        {.field = "DataSpe", .caption = "Data spedizione:", .geometry = at(26, 248, 130)},
        {.field = "DataRic", .caption = "Data ricezione:", .geometry = at(168, 248, 130)},
        {.field = "Formato", .caption = "Formato:", .geometry = at(310, 248, 400)},
        {.field = "Pagine", .caption = "N. pagine:", .geometry = at(722, 248, 130)},
        {.field = "Riferimenti", .caption = "Riferimenti:", .geometry = at(26, 296, 948)},
        {.field = "Note", .caption = "Note:", .geometry = at(26, 344, 948)},
        {.field = "Mittente", .caption = "Mittente:", .geometry = at(26, 430, 453)},
        {.field = "RecapitoMit", .caption = "Recapito:", .geometry = at(26, 478, 453)},
        {.field = "Destinatario", .caption = "Destinatario:", .geometry = at(521, 430, 453)},
        {.field = "RecapitoDes", .caption = "Recapito:", .geometry = at(521, 478, 453)},
        {.field = "Copia", .kind = K::File, .caption = "Copia digitale documento:", .geometry = at(26, 552, 700),
         .buttonHints = {"Seleziona il file del documento da allegare alla scheda corrente.",
                         "Apri il file del documento allegato alla scheda corrente.",
                         "Cancella la copia digitale del documento protocollato."}},
    };
}

} // namespace

TfrmProtocollo::TfrmProtocollo(QWidget *parent) : TfrmScheda(parent)
{
    SchedaMember protocol;
    protocol.objectName = QStringLiteral("frmProtocollo");
    protocol.title = QStringLiteral("Protocollo Documenti");
    protocol.layout = &SchedaProtocollo::Layout();
    protocol.yearExtension = QString::fromLatin1(SchedaProtocollo::Extension);
    protocol.fields = protocolFields();
    // Two chains: Enter in txtNumero leads to txtDataReg, and the second chain runs from
    // txtUfficio to txtCopia. No chain leads from txtDataReg to txtUfficio, and the post-type
    // buttons are in neither chain.
    protocol.enterChains = {
        {"txtNumero", "txtDataReg"},
        {"txtUfficio", "txtOperatore", "txtCategoria", "txtCollocazione", "txtOggetto", "txtDataSpe", "txtDataRic",
         "txtFormato", "txtPagine", "txtRiferimenti", "txtNote", "txtMittente", "txtRecapitoMit", "txtDestinatario",
         "txtRecapitoDes", "txtCopia"},
    };
    protocol.firstField = QStringLiteral("txtNumero");
    protocol.attachmentKey = protocolKey;
    protocol.helpTitle = HelpTopic::Protocollo;
    protocol.helpText = ProtocolloHelpText();
    // The card is 600 high; shpCopia ends at 524 + 66 = 590, which leaves a 10-pixel margin.
    protocol.recordHeight = 600;

    // Entries with only a name, such as cmdSalva, cmdFile, cmdGuida and cmdEsci, get no handler
    // here. "|" entries are separators, and NavigationCommands are placed between the print and
    // export groups.
    protocol.commands = QList<SchedaCommand>{
        {"cmdNuovo", {}, [this] { cmdNuovoClick(); }},
        {"cmdSalva"},
        {"cmdTrova", {}, [this] { cmdTrovaClick(); }},
        {"cmdRiepilogo", QStringLiteral("Visualizza il riepilogo dei documenti protocollati in un intervallo di tempo."),
         [this] { cmdRiepilogoClick(); }, QStringLiteral("Riepilogo")},
        {"|"},
        {"cmdFile"},
        {"|"},
        {"cmdStampa", {}, [this] { cmdStampaClick(); }},
        {"|"},
    } + NavigationCommands() + QList<SchedaCommand>{
        {"|"},
        {"cmdEsporta", {}, [this] { cmdEsportaClick(); }},
        {"cmdNumerazione", QStringLiteral("Imposta il numero iniziale per la numerazione del protocollo."),
         [this] { cmdNumerazioneClick(); }, QStringLiteral("Numeri")},
        {"|"},
        {"cmdGuida"},
        {"cmdEsci"},
    };

    // The same five fields the help text names as required for saving.
    protocol.checks = {
        RequiredField("txtNumero", QStringLiteral("il numero di protocollo del documento.")),
        RequiredField("txtDataReg", QStringLiteral("la data di registrazione del documento.")),
        RequiredField("txtCategoria", QStringLiteral("la categoria del documento.")),
        RequiredField("txtOggetto", QStringLiteral("l'oggetto del documento.")),
        // No post type chosen: the focus goes to the first button.
        RequiredField("panTipo", QStringLiteral("la tipologia di posta (in entrata, in uscita o interna).")),
    };

    // Showing and closing go through formShow and formClose, so the office and operator are loaded
    // and saved each time.
    protocol.makeCard = [this](QWidget *card) { makeCard(card); };
    protocol.startShown = [this] { formShow(); };
    protocol.onClose = [this] { formClose(); };
    build(std::move(protocol));
    // The post-type panel is a section too: the mouse over it clears the status line.
    setHint(fields().control(QStringLiteral("panTipo")), QString());

    // An entry chosen in the search shows here with its position.
    ProtocolImportKeys().Register(protocolKey, this,
                                  [this](const FoundRecord &found) { showRecord(found.record, found.position); });
}

namespace {

// A white section with a rounded, pale edge.
QWidget *makeSection(QWidget *card, const QString &name, const QRect &place)
{
    return MakeRoundedBox(card, name, place, Qt::white, QColor(0xC5, 0xD6, 0xE8), 6);
}

} // namespace

void TfrmProtocollo::makeCard(QWidget *card)
{
    // The sections let the mouse through to the card. panTipo is made afterwards without that
    // attribute, because its buttons must take clicks.
    for (const Section &section : cardSections)
        makeSection(card, QString::fromLatin1(section.name), section.place)
            ->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The post type: a title, the envelopes, and the three buttons the field set adds.
    QWidget *panTipo = makeSection(card, QStringLiteral("panTipo"), tipoPlace);
    QLabel *title = MakeLabel(panTipo, QStringLiteral("imgTitoloTipo"), QStringLiteral("Tipologia di posta"), {0, 0},
                              PixelFont(QStringLiteral("Verdana"), 12, true), Qt::white);
    // Inset one pixel on each side, so the box's pale edge stays visible around the 30-pixel title
    // band.
    title->setGeometry(1, 1, tipoPlace.width() - 2, 30);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("background: #408AB3; color: white; border-top-left-radius: 5px;"
                                        " border-top-right-radius: 5px;"));
    // The envelopes span 8 to 96 horizontally, left of the buttons, which start at 104.
    QLabel *envelopes = MakePicture(panTipo, QStringLiteral("imgPosta"), QStringLiteral(":/pictures/protocollo_posta.svg"),
                                    QRect(8, 58, 88, 66));
    // The mouse over the pictures reaches the panel, which clears the status line.
    for (QLabel *picture : {title, envelopes})
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TfrmProtocollo::formShow()
{
    // Office and operator are set before subNuovoRecord; keptOnNew is what keeps them on the new
    // card.
    ProtocolSettings settings;
    setFieldText(QStringLiteral("txtUfficio"), settings.office());
    setFieldText(QStringLiteral("txtOperatore"), settings.operatorName());
    // Rewritten as every user of the file does; a failure changes nothing the user sees.
    settings.writeBack();
    // Each opening starts on a blank card, not on an archived record.
    subNuovoRecord();
    focusField(QStringLiteral("txtNumero"));
}

void TfrmProtocollo::formClose()
{
    // setOfficeAndOperator trims both, so spaces typed around them are not stored.
    ProtocolSettings settings;
    settings.setOfficeAndOperator(fieldText(QStringLiteral("txtUfficio")), fieldText(QStringLiteral("txtOperatore")));
    // The window still returns to the launcher: only the remembered defaults are lost.
    if (!settings.writeBack())
        ShowWarning(OfficeNotSavedMessage());
}

void TfrmProtocollo::cmdNuovoClick()
{
    ProtocolSettings settings;
    // The file is written back even when counting the archive fails next.
    settings.writeBack();
    // The record count of the open year's archive; nothing when the archive could not be read.
    const std::optional<int> count = ArchiveFile(archivePath(), SchedaProtocollo::Layout()).count();
    if (!count) {
        ShowError(ArchiveFailureMessage());
        // Returning here leaves the current card untouched; no new card is made.
        return;
    }
    // The card is cleared before the number is derived. A failure below still leaves a blank card,
    // with the focus on txtNumero for a number typed by hand.
    subNuovoRecord();
    // A settings file that could not be read gives no number: numbering from 1 would
    // repeat numbers already given.
    const std::optional<QString> number = settings.readable()
        ? ProposedProtocolNumber(settings.startText(), settings.yearFlag(), *count, CurrentYearText())
        : std::nullopt;
    if (!number) {
        ShowError(ArchiveFailureMessage());
        focusField(QStringLiteral("txtNumero"));
        return;
    }
    setFieldText(QStringLiteral("txtNumero"), *number);
    // Focus skips the number, date, office and operator, which are already filled, and lands on
    // the first empty required field.
    focusField(QStringLiteral("txtCategoria"));
}

void TfrmProtocollo::cmdNumerazioneClick()
{
    // The dialog reads and writes the settings file itself. The next New reads the file again, so
    // nothing is passed back here.
    TfrmNumerazione::Run(this, protocolKey);
}

void TfrmProtocollo::cmdTrovaClick()
{
    // Keyed by the same key registered in the constructor, so a chosen entry returns to this
    // window.
    OpenSearch<TfrmTrovaProtocollo>(this, protocolKey, archivePath());
}

void TfrmProtocollo::cmdRiepilogoClick()
{
    // archivePath is read at click time, so the summary covers the year open now; the window lives
    // on the stack until ExecModal returns.
    TfrmRiepProtocollo window(this, archivePath());
    ExecModal(window);
}

void TfrmProtocollo::cmdEsportaClick()
{
    // Exports the whole archive of the open year, not only the shown card.
    TfrmExpProtocollo window(this, archivePath());
    ExecModal(window);
}

void TfrmProtocollo::cmdStampaClick()
{
    // The card as it stands on screen, saved or not.
    TfrmStampaProtocollo::Open(this, fields().reader());
}
