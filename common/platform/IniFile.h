#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A settings file held whole in memory. Loading reads the file once (a missing file is
// an empty one); reading and writing values only touch memory; UpdateFile writes the
// whole file back and is the only call that touches the disk.
//
// Section and key names compare with A-to-Z folding and ignore blanks around them, as
// do values. Sections and keys keep their file order and spelling; a written key
// replaces its value in place, a new key goes to the end of its section and a new
// section to the end of the file. Lines that are neither a section nor a key (comments)
// are kept where they are.
//
// The file is read as UTF-8 unless a byte-order mark names another encoding; a file
// without a mark that is not valid UTF-8 was written by hand in the Windows code page
// and is read as Windows-1252, so that rewriting it does not damage it. A mark at the
// start of a later line (a file saved twice with one, or two files joined) is read as
// a blank. It is always written as UTF-8 with a byte-order mark, LF line ends and one
// empty line after each section.
class TIniFile
{
public:
    explicit TIniFile(const QString &fileName);

    // False when the file exists but could not be read; the content is then empty.
    bool ReadOk() const { return readOk; }

    QString ReadString(const QString &section, const QString &key, const QString &defaultValue = QString()) const;
    void WriteString(const QString &section, const QString &key, const QString &value);

    // The whole file as UpdateFile writes it.
    QByteArray Contents() const;
    // Writes the whole file atomically: on failure the old file stays as it was.
    bool UpdateFile() const;

private:
    struct Line {
        QString key;   // empty for a line kept as it was read
        QString value; // or the whole line when key is empty
    };
    struct Section {
        QString name;
        bool hasHeader = true; // false for lines before the first section
        QList<Line> lines;
    };

    void parse(const QString &text);
    const Section *findSection(const QString &name) const;
    static qsizetype findKey(const Section &section, const QString &key);

    QString fileName;
    QList<Section> sections;
    bool readOk = true;
};
