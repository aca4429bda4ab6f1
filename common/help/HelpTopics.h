/*
 * Fixed titles that the windows pass to the help window as topic headings, one for each window,
 * summary and export. The printed manual uses the same titles, so a text changed here has to be
 * changed there as well. The texts are shown as they are and end with a full stop like the
 * manual's headings.
 */
#pragma once

#include <QString>

// The titles under which each window shows its help; the printed manual uses the same.
namespace HelpTopic {
// Each title is an inline const QString, so every file that includes this header shares one object
// instead of a copy of its own.
inline const QString Avvio = QStringLiteral("Uno sguardo a Causaria.");
inline const QString Anagrafica = QStringLiteral("Applicazione Anagrafica Clienti.");
inline const QString Tariffario = QStringLiteral("Applicazione Tariffario Servizi.");
inline const QString Pratiche = QStringLiteral("Applicazione Gestione Pratiche.");
inline const QString Servizi = QStringLiteral("Applicazione Registro Servizi.");
inline const QString Scadenzario = QStringLiteral("Applicazione Scadenze e Appuntamenti.");
inline const QString Protocollo = QStringLiteral("Applicazione Protocollo Documenti.");
inline const QString RiepCosti = QStringLiteral("Applicazione Riepilogo Compensi.");
inline const QString RiepProtocollo = QStringLiteral("Riepilogo protocollo per intervallo di tempo.");
inline const QString ExpClienti = QStringLiteral("Esportazione archivio Clienti in Microsoft Excel.");
inline const QString ExpTariffario = QStringLiteral("Esportazione tariffario servizi in Microsoft Excel.");
inline const QString ExpPratiche = QStringLiteral("Esportazione archivio pratiche in Microsoft Excel.");
inline const QString ExpServizi = QStringLiteral("Esportazione registro servizi in Microsoft Excel.");
inline const QString ExpProtocollo = QStringLiteral("Esportazione protocollo documenti in Microsoft Excel.");
inline const QString ExpScadenzario =
    QStringLiteral("Esportazione archivio scadenze e appuntamenti in Microsoft Excel.");
inline const QString VistaScadenze = QStringLiteral("Visualizzazione scadenze e appuntamenti.");
} // namespace HelpTopic
