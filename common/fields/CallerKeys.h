#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QLabel;
class QWidget;

// The hidden label lblMemory in which a caller writes its key (or, for the document
// folders, the record position) before showing a dialog.
QLabel *MakeKeyLabel(QWidget *parent);

// The keys a write-back dialog knows. A dialog that returns its result by writing into
// a long-lived window does not know that window: the module owning the window registers
// each key with the function that fills its controls, and the dialog hands its result
// to whatever is registered under the key it was given. Keys are compared exactly and
// case-sensitively; a dialog that trims its key does so before asking.
template <typename Result>
class CallerKeys
{
public:
    using Writer = std::function<void(const Result &)>;

    // Registers the writer for key, replacing an earlier one. It serves only while
    // target lives, so a destroyed window is never written into.
    void Register(const QString &key, QObject *target, Writer writer)
    {
        std::erase_if(entries, [&key](const Entry &entry) { return entry.key == key || entry.target.isNull(); });
        entries.push_back({key, target, std::move(writer)});
    }

    // Hands the result to the writer registered under key; false when none is.
    bool Deliver(const QString &key, const Result &result) const
    {
        for (const Entry &entry : entries) {
            if (entry.key == key && !entry.target.isNull()) {
                entry.writer(result);
                return true;
            }
        }
        return false;
    }

private:
    struct Entry {
        QString key;
        QPointer<QObject> target;
        Writer writer;
    };
    std::vector<Entry> entries;
};
