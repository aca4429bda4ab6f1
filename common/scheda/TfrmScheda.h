#pragma once

#include "common/records/RecordLayout.h"
#include "common/scheda/SchedaMember.h"

#include <QHash>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class ClickableLabel;

// The archive window: one long-lived, full-screen window per archive showing one record
// (a card) at a time, with a toolbar of picture commands, the card's position, a status
// line with the hint of the command under the mouse, and a yellow highlight behind the
// focused field. A member builds itself from its SchedaMember row and overrides a hook
// where a table cannot say what it does.
class TfrmScheda : public QWidget
{
    Q_OBJECT
public:
    ~TfrmScheda() override;

    // Showing the window from hidden starts a blank new card (a restore from the task
    // bar is not a show and keeps what was typed).
    void setVisible(bool visible) override;

    // The record buffer into the controls, and the controls into a record.
    void subMostraRecord(const Record &record);
    void subCompilaRecord(Record &record) const;
    // Every field to its default, pick lists without a pick, no position.
    virtual void subNuovoRecord();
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

    QString fieldText(const QString &control) const;
    void setFieldText(const QString &control, const QString &text);

    QWidget *panContainer = nullptr;
    QWidget *panRecord = nullptr;
    QLabel *panInfo = nullptr;
    QLabel *lblPosizione = nullptr;
    QLabel *lblFile = nullptr; // yearly archives: the open year's archive

protected:
    explicit TfrmScheda(QWidget *parent = nullptr);
    // Called once by the member's constructor, with everything that makes it the member.
    void build(SchedaMember row);

    // The archive the window works on.
    virtual QString archivePath() const;
    // Extra work when the window is shown (after the blank new card) and closed.
    virtual void onShow() {}
    virtual void onClose() {}

    // A required field: false, after the warning and with the focus on the field, when
    // its trimmed text is empty.
    bool requireText(const char *control, const QString &message);
    void focusField(const QString &control);

    const SchedaMember &member() const { return row; }

    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Bound {
        SchedaField entry;
        int index;          // in the record
        QWidget *control;
    };

    void makeToolbar(QWidget *bar);
    // The family's own action of a command; none for a command the member acts on.
    std::function<void()> familyAction(const QString &command);
    void makeField(const SchedaField &entry);
    // A field typed in (every kind but Hidden and YesNo), with its caption and highlight.
    QWidget *makeTypedField(const SchedaField &entry, int limit);
    void makeFileButtons(QLineEdit *path, const SchedaField &entry);
    void makeButton(const SchedaButton &entry);
    void wireEnterChain();
    void setHint(QWidget *widget, const QString &hint);
    void normaliseMoneyFields();
    void leaveField(QWidget *control, FieldKind kind);
    void afterKeyRelease(QWidget *control, FieldKind kind);
    bool pickListKey(QEvent *event) const;

    // The archive steps of the commands; each reports its own failure.
    std::optional<int> recordCount() const;
    void showPosition(int position);
    int shownPosition() const; // 0 for a new card

    SchedaMember row;
    QList<Bound> bound;
    QHash<QString, int> byName; // control name to its entry in bound
    QHash<QObject *, FieldKind> kindOf;
    QHash<QObject *, QString> hints;
    std::optional<Record> buffer;
};
