#pragma once

#include "common/fields/FieldControls.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <functional>

class QWidget;
class Record;
class RecordLayout;

// Reads a field by its control's name as the card shows it now (FieldSet::text): how a
// print or another window reads a card without knowing its controls.
using FieldReader = std::function<QString(const QString &control)>;
// Writes a field by its control's name (FieldSet::setText): how another archive's search
// fills a window's fields.
using FieldWriter = std::function<void(const QString &control, const QString &text)>;

// The fields of a window or dialog, made from a table of SchedaField rows: the controls
// with their captions, highlights and typing limits, their key and leaving rules, the
// Enter chains, and reading and writing a field by its control's name. An archive window
// binds the set to its record layout; a dialog builds one without a record.
class FieldSet : public QObject
{
    Q_OBJECT
public:
    // Where a window shows the hint of a control (its status line); may be empty.
    using HintSink = FieldHintSink;

    // Fields are made in root (or in the panel of root their row names); with a layout,
    // every row's field must be one of its fields.
    FieldSet(QWidget *root, const RecordLayout *layout = nullptr, HintSink hints = {});

    void add(const SchedaField &entry);
    void add(const QList<SchedaField> &entries);

    // Enter moves the focus from each name of a chain to the one after it. The names are
    // fields of the set or any control of root (a button that Enter leads to). With no
    // chain given, the chain is every typed field in table order, and wraps leads its last
    // field back to the first. Call once, after the fields are added.
    void wireEnterChains(QList<QStringList> chains, bool wraps = false);
    // The first field of the (first) chain.
    QString firstField() const { return first; }

    // The text a field shows now: a check box reads "Sì" or "No", a pick list its edit text.
    // A name that is no field is a programming error (ExpectName): the test build stops,
    // the program reads empty.
    QString text(const QString &control) const;
    // Writes a field: a check box moves only for "Sì" or "No". A name that is no field
    // stops the test build; the program writes nothing.
    void setText(const QString &control, const QString &text);
    FieldReader reader() const;
    FieldWriter writer();
    // A field's control, else the control of root of that name (a button of a chain);
    // none for an empty name. A name found nowhere stops the test build.
    QWidget *control(const QString &name) const;
    const SchedaField *entry(const QString &control) const;
    QStringList controlNames() const;

    // A blank new card: every field but the kept ones to its new-card text, check boxes off,
    // pick lists without a pick.
    void blank();
    // Applies each field's Duplicate rule; pick lists drop their pick.
    void duplicate();
    // Every pick list without a pick, its text kept.
    void dropPicks();
    // A record into the fields, and the fields into a record (needs the layout).
    void show(const Record &record);
    void compile(Record &record) const;

    // Gives a field the focus and its highlight at once (the window may be inactive); a
    // name that is no field stops the test build.
    void focus(const QString &control);
    // Every money field as leaving it would show it.
    void normaliseMoney();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Bound {
        SchedaField entry;
        int index; // in the record; -1 without a layout
        QWidget *control;
    };

    void hint(QWidget *widget, const QString &text) const;
    void leave(const Bound &field);
    void afterKeyRelease(QWidget *control, FieldKind kind);
    bool swallowsKey(const Bound &field, const QKeyEvent &key) const;
    const Bound *find(const QString &control) const;
    const Bound *find(QObject *control) const;

    QWidget *root;
    const RecordLayout *layout;
    HintSink hints;
    QList<Bound> bound;
    QHash<QString, int> byName;   // control name to its entry in bound
    QHash<QObject *, int> byControl;
    QHash<QString, QString> nextOf; // the Enter chains
    QString first;
};
