#pragma once

#include "common/records/RecordLayout.h"
#include "common/fields/FieldSet.h"
#include "common/scheda/SchedaMember.h"

#include <QHash>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class SchedaSections;

// The archive window: one long-lived, full-screen window per archive showing one record
// (a card) at a time, with a toolbar of picture commands, the card's position, a status
// line with the hint of the command under the mouse, and a yellow highlight behind the
// focused field. A member builds itself from its SchedaMember row: its fields are a
// FieldSet made from the row's table, its lifecycle steps are entries of the row.
class TfrmScheda : public QWidget
{
    Q_OBJECT
public:
    ~TfrmScheda() override;

    // Showing the window from hidden starts a blank new card, or the start panel, or the
    // member's own start (a restore from the task bar is not a show and keeps what was
    // typed).
    void setVisible(bool visible) override;
    // A window with a start panel: the card takes its place, on a blank new card.
    void openCard();

    // The record buffer into the controls, and the controls into a record.
    void subMostraRecord(const Record &record);
    void subCompilaRecord(Record &record) const;
    // Every field but the kept ones to its default, pick lists without a pick, no position.
    void subNuovoRecord();
    // A record read by another window (search, lists) with its position.
    void showRecord(const Record &record, int position);

    // The commands of the family.
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdDuplicaClick();
    void cmdCartellaClick();
    void cmdFileClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdGuidaClick();
    void cmdEsciClick();

    // A field by its control's name, as the card shows it now: what Save stores, what the
    // print dialogs print. A check box reads "Sì" or "No".
    QString fieldText(const QString &control) const;
    void setFieldText(const QString &control, const QString &text);
    FieldSet &fields() { return *fieldSet; }
    const FieldSet &fields() const { return *fieldSet; }

    // The archive the window works on: the member's file in the program folder, or the
    // trimmed lblFile of a yearly archive.
    QString archivePath() const;
    // A yearly window's year: lblFile names the program folder + year + the member's
    // extension, and the caption becomes " Causaria - " + title + " anno " + year.
    void openYear(const QString &year);

    QWidget *panContainer = nullptr;
    QWidget *panAvvio = nullptr; // the member's start panel, if it has one
    QWidget *panRecord = nullptr;
    QLabel *panInfo = nullptr;
    QLabel *lblPosizione = nullptr;
    QLabel *lblFile = nullptr; // yearly archives: the open year's archive

protected:
    explicit TfrmScheda(QWidget *parent = nullptr);
    // Called once by the member's constructor, with everything that makes it the member.
    void build(SchedaMember row);

    // A required field: false, after the warning and with the focus on the field, when
    // its trimmed text is empty.
    bool requireText(const QString &control, const QString &message);
    // Gives a field the focus and its highlight, showing its section first.
    void focusField(const QString &control);
    // Writes the hint of a control into panInfo while the mouse moves over it.
    void setHint(QWidget *widget, const QString &hint);

    const SchedaMember &member() const { return row; }

    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The start panel in place of the card, under the window's own caption.
    void showStartPanel();
    // The family's own action of a command; none for a command the member acts on.
    std::function<void()> familyAction(const QString &command);
    void makeButton(const SchedaButton &entry);
    QWidget *panelOf(const QString &name) const; // a panel in panRecord; empty: panRecord

    // The archive steps of the commands; each reports its own failure.
    std::optional<int> recordCount() const;
    void showPosition(int position);
    int shownPosition() const; // 0 for a new card

    SchedaMember row;
    FieldSet *fieldSet = nullptr;
    std::unique_ptr<SchedaSections> sections;
    QHash<QObject *, QString> hints;
    std::optional<Record> buffer;
};
