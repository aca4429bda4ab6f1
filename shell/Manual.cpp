/*
 * Collects every help topic and writes them out as one PDF manual. ManualTopics lists the topics
 * in chapter order. manualHtml turns them into HTML with a title page carrying the logo, a
 * numbered contents list and one chapter per topic. WriteManual lays that HTML out on A4 pages
 * through a PDF writer and saves it through a QSaveFile, so the file appears only when it is
 * complete.
 */
#include "shell/Manual.h"

#include "cases/TfrmExpPratiche.h"
#include "cases/TfrmPratiche.h"
#include "clients/TfrmAnagrafica.h"
#include "clients/TfrmExpClienti.h"
#include "common/help/HelpTopics.h"
#include "deadlines/DeadlineGridHelp.h"
#include "deadlines/TfrmScadenzario.h"
#include "protocol/ProtocolloHelp.h"
#include "protocol/TfrmExpProtocollo.h"
#include "protocol/TfrmRiepProtocollo.h"
#include "services/ServiceListHelp.h"
#include "services/ServiziHelp.h"
#include "shell/OverviewHelp.h"
#include "tariffs/TariffHelp.h"

#include <QIcon>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QUrl>

QList<HelpTopicText> ManualTopics()
{
    return {
        {HelpTopic::Avvio, OverviewHelpText()},
        {HelpTopic::Anagrafica, AnagraficaHelpText()},
        {HelpTopic::ExpClienti, ExpClientiHelpText()},
        {HelpTopic::Tariffario, TariffarioHelpText()},
        {HelpTopic::ExpTariffario, ExpTariffarioHelpText()},
        {HelpTopic::Pratiche, PraticheHelpText()},
        {HelpTopic::ExpPratiche, ExpPraticheHelpText()},
        {HelpTopic::Servizi, ServiziHelpText()},
        {HelpTopic::ExpServizi, ExpServiziHelpText()},
        {HelpTopic::RiepCosti, RiepCostiHelpText()},
        {HelpTopic::Scadenzario, ScadenzarioHelpText()},
        {HelpTopic::VistaScadenze, VistaScadenzeHelpText()},
        {HelpTopic::ExpScadenzario, ExpScadenzarioHelpText()},
        {HelpTopic::Protocollo, ProtocolloHelpText()},
        {HelpTopic::RiepProtocollo, RiepProtocolloHelpText()},
        {HelpTopic::ExpProtocollo, ExpProtocolloHelpText()},
    };
}

namespace {
QString manualHtml(const QList<HelpTopicText> &topics)
{
    // The logo image is looked up by the name logo, which WriteManual registers as a document
    // resource before it sets the HTML.
    QString html = QStringLiteral(
        "<html><body>"
        "<div align=\"center\"><br><br><br><br><br><br><br><br><img src=\"logo\" width=\"470\" height=\"55\"></div>"
        "<h1 align=\"center\" style=\"color: #1f4e79; font-size: 24pt\">Guida all'utilizzo del software</h1>"
        "<h2 style=\"page-break-before: always; color: #1f4e79\">Indice</h2><ol>");
    for (const HelpTopicText &topic : topics)
        html += QStringLiteral("<li>%1</li>").arg(topic.title.toHtmlEscaped());
    html += QStringLiteral("</ol>");
    for (const HelpTopicText &topic : topics) {
        html += QStringLiteral("<h2 style=\"page-break-before: always; color: #dc143c\">%1</h2>")
                    .arg(topic.title.toHtmlEscaped());
        // Splitting on CR LF CR LF undoes the join that builds the topic texts, so each paragraph
        // becomes its own justified block. Escaping keeps characters such as < or & as literal
        // text.
        for (const QString &paragraph : topic.text.split(QStringLiteral("\r\n\r\n")))
            html += QStringLiteral("<p align=\"justify\">%1</p>").arg(paragraph.toHtmlEscaped());
    }
    html += QStringLiteral("</body></html>");
    return html;
}
} // namespace

bool WriteManual(const QString &path, const QList<HelpTopicText> &topics)
{
    // QSaveFile writes to a temporary file and replaces the path only on commit, so an early
    // return leaves nothing new at the path.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter writer(&file);
        writer.setTitle(QStringLiteral("Causaria - Guida all'utilizzo del software"));
        writer.setCreator(QStringLiteral("Causaria"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);

        QTextDocument document;
        QFont font(QStringLiteral("Verdana"));
        font.setPointSize(11);
        document.setDefaultFont(font);
        document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("logo")),
                             QIcon(QStringLiteral(":/pictures/logo.svg")).pixmap(QSize(1174, 138)).toImage());
        document.setHtml(manualHtml(topics));
        // Unpaginated, the document is laid out on the writer's pages with page numbers.
        document.print(&writer);
    }
    // Returns false when the data could not be written or moved into place; the temporary file is
    // then discarded.
    return file.commit();
}
