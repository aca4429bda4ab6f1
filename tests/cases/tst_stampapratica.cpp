/*
 * Tests the printing of a case sheet: a three-page report built by MakeSchedaPratica and filled by
 * TfrmStampaPratica from a FieldReader that maps each case-window control name to its text. Some
 * tests check the template alone: which memos exist, their fill order, and their millimetre
 * geometry. Others print through the dialog into a PrintCapture and read the pages back as text,
 * or as word boxes from pdftotext, to check what lands on paper and where. PrintCase and the
 * case-window test reach the modal dialog through SetModalDriverForTests, which must be installed
 * before the dialog opens and reset afterwards.
 */
#include "cases/SchedaPratica.h"
#include "cases/TfrmPratiche.h"
#include "cases/TfrmStampaPratica.h"
#include "common/platform/Clock.h"
#include "common/platform/Modal.h"
#include "common/records/ArchiveFile.h"
#include "common/print/ReportTemplates.h"
#include "tests/support/Golden.h"
#include "tests/support/PrintCapture.h"
#include "tests/support/SchedaDriver.h"
#include "tests/support/TestSupport.h"

#include <QHash>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

using namespace report;

namespace {

// A case as the case window shows it, blanks around the values as typed; what is not
// given reads empty.
QHash<QString, QString> typedCase()
{
    return {
        {"txtPratica", " Rossi c/ Bianchi Costruzioni "}, {"txtCategoria", "Civile"},
        {"txtDataInizio", "12/01/2026"},           {"txtDataFine", ""},
        {"txtOggetto", "Risarcimento danni da infiltrazioni"}, {"txtStato", "In attesa di udienza"},
        {"txtProtocolloInt", "INT-2026/014"},      {"txtProtocolloGen", "GEN-88"},
        {"txtNumArchivio", "A-1201"},              {"txtPosizione", "Scaffale 3"},
        {"txtDataArc", "15/01/2026"},              {"txtDettagli", "Perizia tecnica allegata"},
        {"txtTariffa", "1500,00"},                 {"txtCliente", "Rossi Mario"},
        {"txtCodFiscCli", "RSSMRA80A01H501U"},     {"txtDittaCli", "Rossi Impianti S.r.l."},
        {"txtIvaCli", "01234567890"},              {"txtDifensore", "Avv. Anna Verdi"},
        {"txtTelDifensore", "06 1234567"},         {"txtControparte", "Bianchi Costruzioni S.p.A."},
        {"txtCodFiscCon", "BNCCST70B02F205X"},     {"txtDittaCon", "Bianchi Costruzioni"},
        {"txtIvaCon", "09876543210"},              {"txtAvversario", "Avv. Luca Neri"},
        {"txtTelAvversario", "02 7654321"},        {"txtSoggetti", "Condominio Via Roma 5"},
        {"txtQuestioni", "Quantificazione del danno"}, {"txtNote", "Richiamare il [DATE] & dopo"},
        {"txtRegistro", "Contenzioso civile"},     {"txtAtto", "Atto di citazione"},
        {"txtDeposito", "Telematico"},             {"txtRG", "1234/2026"},
        {"txtAutorita", "Tribunale ordinario"},    {"txtForo", " Roma "},
        {"txtUfficio", "Cancelleria civile"},      {"txtSezione", "II"},
        {"txtIstruttore", "Dott. Carlo Bruni"},    {"txtRuolo", "Generale"},
        {"txtGiudice", "Dott.ssa Elena Fabbri"},   {"txtGrado", "Primo grado"},
        {"txtDataIsc", "20/01/2026"},              {"txtComparizione", "10/03/2026 ore 9:30"},
        {"txtContributo", "518,00"},               {"txtMediazione", "Esperita con esito negativo"},
        {"txtValore", "52.000,00"},                {"txtDomanda", "Condanna al risarcimento"},
        {"txtMezzi", "CTU, testimoni"},            {"txtAttore", "06 1234568 / verdi@example.it"},
        {"txtConvenuto", "neri@example.it"},       {"txtSentenza", ""},
        {"txtDataSen", ""},                        {"txtRicorso", "Non proposto"},
        {"txtDataRic", "01/02/2026"},              {"txtAntiriciclaggio", "Verifica completata"},
        {"txtDataAtt01", "12/01/2026"},            {"txtDescAtt01", "Primo colloquio con il cliente"},
        {"txtPersonaAtt01", "Avv. Verdi"},         {"txtEsitoAtt01", "Mandato firmato"},
        {"txtDataAtt18", "28/02/2026"},            {"txtDescAtt18", "Ultima attività dell'elenco"},
        {"txtDataUd01", "10/03/2026"},             {"txtOraUd01", "09:30"},
        {"txtOggettoUd01", "Prima comparizione"},  {"txtLuogoUd01", "Aula 4"},
        {"txtGiudiceUd01", "Dott. Bruni"},
        {"txtProtDoc01", "DOC-001"},               {"txtDataDoc01", "13/01/2026"},
        {"txtOggettoDoc01", "Perizia di parte"},   {"txtMittenteDoc01", "Ing. Gialli"},
        {"txtDestinatarioDoc01", "Tribunale"},
        {"txtDataPag01", "12/01/2026"},            {"txtCausalePag01", "Fondo spese"},
        {"txtModalitaPag01", "Bonifico"},          {"txtImportoPag01", "500,00"},
        {"txtDataPag03", "20/01/2026"},            {"txtCausalePag03", "Acconto"},
        {"txtModalitaPag03", "Assegno"},           {"txtImportoPag03", " 1.234,50 "},
        // On the card but never printed.
        {"chkChiusa", "Sì"},                       {"lblPosizione", "47"},
        {"lblFile01", "/home/studio/perizia.pdf"}, {"lblDesc01", "Perizia firmata"},
    };
}

// Wraps a card in a FieldReader; any control missing from the card reads as an empty string, which
// is how the sparse typedCase card leaves most table rows and the closing date blank.
FieldReader reader(const QHash<QString, QString> &card)
{
    // The lambda captures the card by value, so the reader stays valid after the caller's hash
    // goes away.
    return [card](const QString &control) { return card.value(control); };
}

// Prints the case through its print dialog, as the case window's print command does.
void PrintCase(const FieldReader &read)
{
    // The driver runs when the print dialog is shown modally. It checks that the dialog is the
    // print dialog, presses print, and expects the dialog to be hidden again afterwards.
    SetModalDriverForTests([](QDialog &dialog) {
        QCOMPARE(dialog.objectName(), QStringLiteral("frmStampaPratica"));
        child<QPushButton>(&dialog, "btnStampa")->click();
        QVERIFY(!dialog.isVisible());
    });
    // A null parent here; the case-window test checks separately that the window's own command
    // passes itself as the owner.
    TfrmStampaPratica::Open(nullptr, read);
    // An empty function goes back in so that no later test has its dialogs clicked by this driver.
    SetModalDriverForTests({});
}

// The memo, and the number of the page holding it; nullptr when the sheet has none.
std::pair<ReportObject *, int> Find(ReportTemplate &sheet, const QString &name)
{
    // Pages are scanned in order and the first memo with the name wins; the page number returned
    // counts from 1, so a memo on the second page gives {memo, 2}.
    for (qsizetype p = 0; p < sheet.pages.size(); ++p) {
        for (ReportObject &object : sheet.pages[p].objects) {
            if (object.kind == ObjectKind::Memo && object.name == name)
                return {&object, int(p) + 1};
        }
    }
    // A zero page number goes with the null pointer, so callers must test the pointer before using
    // the page.
    return {nullptr, 0};
}

// Where pdftotext finds a word on a page: its left and right edges in points.
QList<std::pair<double, double>> WordEdges(const QString &pdf, int page, const QString &word)
{
    QProcess process;
    // With -bbox, pdftotext writes an HTML list of words with their boxes in points. -f and -l
    // limit it to the one page, and "-" sends the output to standard output.
    process.start("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    // If pdftotext is missing or takes longer than 30 seconds, the output is empty or cut short.
    // The list then comes back empty and the callers' size checks fail.
    process.waitForFinished(30000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    // Captures xMin, xMax and the word text; the y values are matched but dropped. The regex is
    // static, so it is compiled only once.
    static const QRegularExpression pattern(R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
    QList<std::pair<double, double>> edges;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(html)) {
        // Only exact matches count, so a word glued to a neighbour, such as an amount and a
        // currency sign, would not be found.
        if (match.captured(3) == word)
            edges.append({match.captured(1).toDouble(), match.captured(2).toDouble()});
    }
    // Each occurrence on the page adds one pair, which lets callers prove that a word appears
    // exactly once.
    return edges;
}

// There are 72 points to the inch and 25.4 mm to the inch, so 1 mm is about 2.835 points.
constexpr double PointsPerMm = 72 / 25.4;

} // namespace

// Qt Test slots for the case sheet: template structure, template geometry, dialog fill, printed
// text against a golden file, the print path from the case window, and the amount's position on
// the page. Each printing test builds its own TestEnvironment and PrintCapture.
class TestStampaPratica : public QObject
{
    Q_OBJECT
private slots:
    // Each case field but the flag and the attachments has exactly one memo of its name,
    // filled in the sheet's order: page 1, then the tables as the pages show them.
    void everyFieldHasItsMemoOnceAndTheFillOrderIsTheSheets()
    {
        using namespace SchedaPratica;
        // Builds the expected fill order by hand: the page-1 fields in layout order, then the
        // table cells column by column, with rows 1..Rows inside each column.
        QStringList expected;
        // Layout indices below FirstCell are the single page-1 fields; the table cells start at
        // FirstCell.
        for (int field = 0; field < FirstCell; ++field)
            expected.append("txt" + Layout().fields().at(field).name);
        for (Column column : {DataAtt, DescAtt, PersonaAtt, EsitoAtt, DataUd, OraUd, OggettoUd, LuogoUd, GiudiceUd,
                              ProtDoc, DataDoc, OggettoDoc, MittenteDoc, DestinatarioDoc, DataPag, CausalePag,
                              ModalitaPag, ImportoPag}) {
            // Cell(column, row) maps a column and a 1-based row to its layout index.
            for (int row = 1; row <= Rows; ++row)
                expected.append("txt" + Layout().fields().at(Cell(column, row)).name);
        }
        // 378 is the FirstCell single fields plus 18 columns times Rows rows. A change to the
        // layout or the table size shows up here first.
        QCOMPARE(expected.size(), 378);
        // The dialog's memo list must match in both content and order, not just as a set.
        QCOMPARE(StampaPraticaMember().valueMemos, expected);

        ReportTemplate sheet = MakeSchedaPratica();
        QCOMPARE(sheet.name, QStringLiteral("Scheda Pratica"));
        // Collects memo names across all pages, so a name used on two different pages also counts
        // as a duplicate.
        QSet<QString> names;
        for (const ReportPage &page : std::as_const(sheet.pages)) {
            for (const ReportObject &object : page.objects) {
                if (object.kind != ObjectKind::Memo)
                    continue;
                // Fails on the second memo carrying a name already seen.
                QVERIFY2(!names.contains(object.name), qPrintable(object.name));
                names.insert(object.name);
            }
        }
        for (const QString &memo : std::as_const(expected))
            QVERIFY2(names.contains(memo), qPrintable(memo));
        // The closed flag, the attachments and the position label exist on the card but must have
        // no memo under either their txt or their control name.
        for (const char *absent : {"txtChiusa", "chkChiusa", "txtFile01", "lblFile01", "lblDesc03", "lblPosizione"})
            QVERIFY2(!names.contains(absent), absent);
    }

    // Each row names one memo, the 1-based page it must be on, its rectangle in millimetres, its
    // alignment as Qt flags, and its font size in points.
    void layoutInMillimetres_data()
    {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<int>("page");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<double>("points");
        // The alignments are stored as ints because the test compares int(style.alignment) against
        // them.
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        const int centre = Qt::AlignCenter;
        const int right = Qt::AlignRight | Qt::AlignVCenter;
        QTest::newRow("title") << "titArcataSup" << 1 << QRectF(2, 2, 185.8, 4.2) << centre << 9.0;
        QTest::newRow("general bar") << "titDatiGenerali" << 1 << QRectF(1, 7.4, 188, 4.2) << centre << 9.0;
        // Each value row on page 1 starts 44 mm in and is 144 mm wide, unless it is split as in
        // the rows below. Label columns such as titRiga01 take the 38 mm before it.
        QTest::newRow("first general row") << "txtPratica" << 1 << QRectF(44, 12.5, 144, 3.5) << left << 7.0;
        QTest::newRow("its label") << "titRiga01" << 1 << QRectF(2, 12.5, 38, 3.5) << left << 7.0;
        QTest::newRow("last general row") << "txtNote" << 1 << QRectF(44, 147.5, 144, 3.5) << left << 7.0;
        QTest::newRow("judicial bar") << "titDatiGiudiziali" << 1 << QRectF(1, 156.5, 188, 4.2) << centre << 9.0;
        QTest::newRow("first judicial row") << "txtRegistro" << 1 << QRectF(44, 161.5, 144, 3.5) << left << 7.0;
        // A split row shares the same top: the authority takes 85 mm, and the court starts at 131
        // mm with the remaining 57 mm.
        QTest::newRow("authority, split") << "txtAutorita" << 1 << QRectF(44, 181.5, 85, 3.5) << left << 7.0;
        QTest::newRow("court") << "txtForo" << 1 << QRectF(131, 181.5, 57, 3.5) << left << 7.0;
        QTest::newRow("section") << "txtSezione" << 1 << QRectF(131, 186.5, 57, 3.5) << left << 7.0;
        QTest::newRow("sentence, split") << "txtSentenza" << 1 << QRectF(44, 256.5, 104, 3.5) << left << 7.0;
        QTest::newRow("appeal date") << "txtDataRic" << 1 << QRectF(150, 261.5, 38, 3.5) << left << 7.0;
        QTest::newRow("last judicial row") << "txtAntiriciclaggio" << 1 << QRectF(44, 266.5, 144, 3.5) << left << 7.0;
        QTest::newRow("footer") << "txtCalce" << 1 << QRectF(2, 273, 185.8, 4.2) << centre << 8.0;
        QTest::newRow("activities bar") << "titAttivita" << 2 << QRectF(1, 1, 188, 4.5) << centre << 9.0;
        // The table rows on pages 2 and 3 are 6 mm high. Activity row 1 sits at 12 mm and row 18
        // at 114 mm, six millimetres apart per row.
        QTest::newRow("activity date row 1") << "txtDataAtt01" << 2 << QRectF(2, 12, 22.8, 6) << centre << 7.0;
        QTest::newRow("activity outcome row 18") << "txtEsitoAtt18" << 2 << QRectF(154, 114, 33.8, 6) << left << 7.0;
        QTest::newRow("hearings bar") << "titUdienze" << 2 << QRectF(1, 141, 188, 4.5) << centre << 9.0;
        QTest::newRow("hearing time row 1") << "txtOraUd01" << 2 << QRectF(26, 152, 12.8, 6) << centre << 7.0;
        QTest::newRow("hearing judge header") << "titGiudiceUd" << 2 << QRectF(157, 146, 30.8, 6) << centre << 7.0;
        QTest::newRow("document number row 2") << "txtProtDoc02" << 3 << QRectF(2, 18, 22.8, 6) << centre << 7.0;
        QTest::newRow("payments bar") << "titPagamenti" << 3 << QRectF(1, 141, 188, 4.5) << centre << 9.0;
        // Amounts alone are right-aligned, which amountEndsOneBlankInsideItsColumn relies on.
        QTest::newRow("amount row 3") << "txtImportoPag03" << 3 << QRectF(160, 164, 27.8, 6) << right << 7.0;
        QTest::newRow("payment mode row 18") << "txtModalitaPag18" << 3 << QRectF(111, 254, 47.8, 6) << left << 7.0;
    }
    void layoutInMillimetres()
    {
        QFETCH(QString, memo);
        QFETCH(int, page);
        QFETCH(QRectF, rect);
        QFETCH(int, alignment);
        QFETCH(double, points);
        // A fresh template is built for each data row, so the rows cannot affect one another.
        ReportTemplate sheet = MakeSchedaPratica();
        const auto [found, onPage] = Find(sheet, memo);
        QVERIFY(found);
        QCOMPARE(onPage, page);
        QCOMPARE(found->rect, rect);
        QCOMPARE(int(found->style.alignment), alignment);
        QCOMPARE(found->style.family, QStringLiteral("Arial"));
        QCOMPARE(found->style.points, points);
        // Every page checked must be named Page<n>, in portrait, with a 10 mm margin. The
        // pdftotext arithmetic below adds that margin to each rectangle.
        QCOMPARE(sheet.pages.at(page - 1).name, QStringLiteral("Page%1").arg(page));
        QCOMPARE(sheet.pages.at(page - 1).orientation, QPageLayout::Portrait);
        QCOMPARE(sheet.pages.at(page - 1).marginMm, 10.0);
    }

    // Every memo prints its own field: a field holding its name shows up under its
    // memo, the court, section and dates after their fixed texts, the amounts with
    // their blank.
    void everyMemoPrintsItsOwnField()
    {
        TestEnvironment env;
        PrintCapture printed(env.folder());
        // The reader returns each control's name without its "txt" prefix, padded with blanks:
        // txtForo reads " Foro ". The text that reaches each memo then shows how the dialog trims
        // and decorates it.
        TfrmStampaPratica dialog(nullptr, [](const QString &control) { return " " + control.mid(3) + " "; });
        dialog.show();
        // Clicking the button directly skips the modal driver; the dialog is shown but not run
        // modally.
        dialog.btnStampa->click();
        QCOMPARE(printed.files.size(), 1);
        for (const QString &memo : StampaPraticaMember().valueMemos) {
            // For most memos the expected text is the bare name, since the blanks are trimmed.
            QString expected = memo.mid(3);
            // The court and section get their fixed label; " Foro " prints as "Foro: Foro".
            if (memo == "txtForo")
                expected = "Foro: Foro";
            else if (memo == "txtSezione")
                expected = "Sezione: Sezione";
            else if (memo == "txtDataSen" || memo == "txtDataRic")
                expected = "Data: " + expected;
            else if (memo.startsWith("txtImportoPag"))
                expected += ' ';
            QCOMPARE(dialog.repDocumento.memo(memo)->text(), expected);
        }
    }

    void printedSheetReadsBackFromThePdf()
    {
        TestEnvironment env;
        // A fixed clock makes the "Stampa eseguita" footer exact, so the checked line and the
        // golden file do not depend on when the test runs.
        FixClock(QDateTime(QDate(2026, 3, 5), QTime(16, 45, 30)));
        PrintCapture printed(env.folder());
        PrintCase(reader(typedCase()));
        QCOMPARE(printed.files.size(), 1);
        const QString pdf = printed.files.first();
        // A4 portrait is 595 x 842 points; each of the three pages must have it.
        QCOMPARE(PrintCapture::pageCount(pdf), 3);
        for (int page = 1; page <= 3; ++page)
            QCOMPARE(PrintCapture::pageSize(pdf, page), QStringLiteral("595 x 842 pts (A4)"));

        const QString first = printed.text(1);
        // Most lines end in a newline, so trimmed values and blank fields such as "Data chiusura:"
        // must have nothing after them on the line. The note's bracket and ampersand must print as
        // typed.
        for (const char *line : {"SCHEDA INFORMATIVA PRATICA\n", "DATI GENERALI\n", "Nome pratica: Rossi c/ Bianchi Costruzioni\n",
                                 "Numero archivio A-1201\n", "Data chiusura:\n",
                                 "Denominazione Ditta: Rossi Impianti S.r.l.\n", "Note: Richiamare il [DATE] & dopo\n",
                                 "DATI GIUDIZIALI\n", "Autorità competente: Tribunale ordinario Foro: Roma\n",
                                 "Ufficio Giudiziario: Cancelleria civile Sezione: II\n", "Sentenza: Data:\n",
                                 "Ricorso: Non proposto Data: 01/02/2026\n", "Domanda giudiziale: Condanna al risarcimento\n",
                                 "Telefax / E-mail Attore: 06 1234568 / verdi@example.it\n",
                                 "Stampa eseguita in data 05/03/2026 alle ore 16:45:30"})
            QVERIFY2(first.contains(QString::fromUtf8(line)), qPrintable(QString::fromUtf8(line) + "\nin\n" + first));
        // The table pages are checked for words only, because column text need not come out of
        // pdftotext as whole lines.
        const QString second = printed.text(2);
        const QString third = printed.text(3);
        for (const char *text : {"ATTIVITA' SVOLTE", "DESCRIZIONE ATTIVITA'", "Primo colloquio con il cliente",
                                 "Ultima attività dell'elenco", "CALENDARIO UDIENZE", "GIUDICE DESIGNATO", "Prima comparizione"})
            QVERIFY2(second.contains(QString::fromUtf8(text)), text);
        for (const char *text : {"DOCUMENTI PRODOTTI", "PROT. N.", "Perizia di parte", "STATO PAGAMENTI", "MODALITA'",
                                 "Acconto", "1.234,50"})
            QVERIFY2(third.contains(QString::fromUtf8(text)), text);
        // The footer is page 1's alone; the flag, the attachments and the position are
        // not printed, nor any design text.
        QVERIFY(!second.contains("Stampa eseguita") && !third.contains("Stampa eseguita"));
        const QString all = printed.text();
        // These are the card-only values: the flag, the position, the attachment path and its
        // description, plus a design-time footer text that must be replaced.
        for (const char *absent : {"Sì", "47", "perizia.pdf", "Perizia firmata", "Data e ora stampa"})
            QVERIFY2(!all.contains(QString::fromUtf8(absent)), absent);
        // The whole printed text is compared with a stored golden copy, which catches changes in
        // any line not listed above.
        QVERIFY(MatchesGolden(all.toUtf8(), "cases/SchedaPratica.txt"));
    }

    // An empty card still prints its three pages with every frame and header; the fixed
    // texts stand alone and an empty amount is one blank.
    void emptyCardPrintsThreePagesAndItsFixedTexts()
    {
        TestEnvironment env;
        PrintCapture printed(env.folder());
        // Every field reads as two blanks, so the trimmed values are empty.
        TfrmStampaPratica dialog(nullptr, [](const QString &) { return QStringLiteral("  "); });
        dialog.show();
        dialog.btnStampa->click();
        QCOMPARE(printed.files.size(), 1);
        QCOMPARE(PrintCapture::pageCount(printed.files.first()), 3);
        const QString first = printed.text(1);
        // The fixed texts still print alone, each ending its line.
        for (const char *line : {"Nome pratica:\n", "Autorità competente: Foro:\n", "Ufficio Giudiziario: Sezione:\n",
                                 "Sentenza: Data:\n", "Ricorso: Data:\n"})
            QVERIFY2(first.contains(QString::fromUtf8(line)), qPrintable(QString::fromUtf8(line) + "\nin\n" + first));
        QVERIFY(printed.text(2).contains("CALENDARIO UDIENZE"));
        QVERIFY(printed.text(3).contains("CAUSALE DEL PAGAMENTO"));
        // An amount trimmed to nothing still keeps its single trailing blank, while other cells
        // stay truly empty.
        QCOMPARE(dialog.repDocumento.memo("txtImportoPag05")->text(), QStringLiteral(" "));
        QCOMPARE(dialog.repDocumento.memo("txtDescAtt05")->text(), QString());
    }

    // The case window's print command prints the card as it stands, unsaved edits
    // included, and leaves the card and the archive as they were.
    void caseWindowPrintsTheCardAsItStands()
    {
        TestEnvironment env;
        FixClock(QDateTime(QDate(2026, 3, 5), QTime(10, 0, 0)));
        PrintCapture printed(env.folder());
        // One record is stored with a name, a start date, a court, the closed flag and an
        // attachment description, and written to the archive before the window opens.
        Record stored(SchedaPratica::Layout());
        stored.setText(SchedaPratica::Pratica, QStringLiteral("Sfratto Via Po"));
        stored.setText(SchedaPratica::DataInizio, QStringLiteral("01/02/2024"));
        stored.setText(SchedaPratica::Foro, QStringLiteral("Torino"));
        stored.setText(SchedaPratica::Chiusa, QStringLiteral("Sì"));
        stored.setText(SchedaPratica::Desc02, QStringLiteral("Contratto di locazione"));
        QVERIFY(ArchiveFile(env.path(SchedaPratica::FileName), SchedaPratica::Layout()).append(stored));
        // The archive's bytes are kept so the end of the test can prove that printing wrote
        // nothing.
        const QByteArray archive = env.readFile(SchedaPratica::FileName);

        ShownScheda<TfrmPratiche> cases;
        // Moves to the first record, then the edits below change the card without saving it.
        cases.click("cmdPrimo");
        cases.type("txtPratica", "Sfratto Via Po bis");
        // An emptied court must print only its label.
        cases.edit("txtForo")->clear();
        cases.edit("txtDataSen")->setText("15/03/2026");
        cases.edit("txtImportoPag03")->setText("  80,00 ");
        cases.edit("txtNote")->setText("Nota del [DATE]");
        QWidget *owner = nullptr;
        // The driver records the dialog's parent, so the test can check that the window passes
        // itself as owner.
        SetModalDriverForTests([&](QDialog &dialog) {
            owner = dialog.parentWidget();
            QCOMPARE(dialog.objectName(), QStringLiteral("frmStampaPratica"));
            child<QPushButton>(&dialog, "btnStampa")->click();
        });
        cases.click("cmdStampa");
        SetModalDriverForTests({});
        QCOMPARE(owner, &cases.window);
        QCOMPARE(printed.files.size(), 1);
        QCOMPARE(PrintCapture::pageCount(printed.files.first()), 3);
        const QString first = printed.text(1);
        // The printed text must show the edited name, the cleared court, the new sentence date and
        // note, and the footer at the fixed clock.
        for (const char *line : {"Nome pratica: Sfratto Via Po bis\n", "Autorità competente: Foro:\n",
                                 "Sentenza: Data: 15/03/2026\n", "Note: Nota del [DATE]\n",
                                 "Stampa eseguita in data 05/03/2026 alle ore 10:00:00"})
            QVERIFY2(first.contains(QString::fromUtf8(line)), qPrintable(QString::fromUtf8(line) + "\nin\n" + first));
        // The amount typed with surrounding blanks prints trimmed on the payments page.
        QVERIFY(printed.text(3).contains("80,00"));
        // The stored closed flag and the attachment description must not print, even though the
        // record holds them.
        for (const char *absent : {"Sì", "Contratto di locazione"})
            QVERIFY2(!printed.text().contains(QString::fromUtf8(absent)), absent);
        // After printing, the unsaved edit is still in the window, the window stays on record 1,
        // and the archive file matches the saved bytes.
        QCOMPARE(cases.edit("txtPratica")->text(), QStringLiteral("Sfratto Via Po bis"));
        QCOMPARE(cases.position(), QStringLiteral("1"));
        QCOMPARE(env.readFile(SchedaPratica::FileName), archive);
    }

    // A right-aligned amount followed by its blank ends one blank inside its column,
    // through the cut and the painting.
    void amountEndsOneBlankInsideItsColumn()
    {
        TestEnvironment env;
        PrintCapture printed(env.folder());
        PrintCase(reader(typedCase()));
        // The row-3 amount from typedCase is looked up on page 3, where the payments table is.
        const QList<std::pair<double, double>> edges = WordEdges(printed.files.first(), 3, "1.234,50");
        QCOMPARE(edges.size(), 1);
        // The column's right edge, less the gap every memo keeps, from the page's edge.
        const double inner = (10 + 160 + 27.8) * PointsPerMm - 2.0 * 72 / 96;
        // 0.278 times the font size in points gives a blank of about 1.95 points at 7 pt.
        const double blank = 7 * 0.278; // a blank of Arial 7 in points
        const double before = inner - edges.first().second;
        // The gap from the word's right edge to the inner edge must be between 0.6 and 1.5 blanks,
        // about 1.17 to 2.92 points. A lost blank, or one doubled, falls outside that range.
        QVERIFY2(before > blank * 0.6 && before < blank * 1.5, qPrintable(QString::number(before)));
        // A centred date stays centred: the blank is the amount's alone.
        const QList<std::pair<double, double>> date = WordEdges(printed.files.first(), 3, "20/01/2026");
        // The row-3 payment date is the only word with that text on the page.
        QCOMPARE(date.size(), 1);
        // The date column is centred at 10 + 2 + 11.4 = 23.4 mm, about 66.3 points from the page
        // edge.
        const double middle = (10 + 2 + 22.8 / 2) * PointsPerMm;
        // The middle of the word's box must be within half a point of the column centre, so no
        // blank was added to the date.
        QVERIFY(qAbs((date.first().first + date.first().second) / 2 - middle) < 0.5);
    }
};

// Creates the application object that the dialogs and the window need, then runs every private
// slot in turn.
QTEST_MAIN(TestStampaPratica)
#include "tst_stampapratica.moc"
