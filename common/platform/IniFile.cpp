#include "common/platform/IniFile.h"

#include "common/records/TextRoutines.h"
#include "common/records/Windows1252.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

QString decode(const QByteArray &bytes)
{
    if (const auto marked = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*marked); // drops the byte-order mark
        return decoder(bytes);
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8(bytes);
    return utf8.hasError() ? DecodeWindows1252(bytes) : text;
}

// A byte-order mark that is not the file's first character (a file saved twice with a
// mark, or two files joined) is invisible in an editor: at the start of a line it must
// not become part of a section or key name, or the file would look right and read empty.
QString TrimLine(const QString &raw)
{
    QString line = TrimText(raw);
    while (line.startsWith(QChar(0xFEFF)))
        line = TrimText(line.mid(1));
    return line;
}

bool sameName(const QString &a, const QString &b)
{
    return UpperAZ(a) == UpperAZ(b);
}

} // namespace

TIniFile::TIniFile(const QString &name)
    : fileName(name)
{
    QFile file(fileName);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        readOk = false;
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        readOk = false;
        return;
    }
    parse(decode(bytes));
}

void TIniFile::parse(const QString &text)
{
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    for (const QString &raw : normalised.split(QLatin1Char('\n'))) {
        const QString line = TrimLine(raw);
        if (line.isEmpty())
            continue; // empty lines are laid out afresh on writing
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            sections.append({TrimText(line.mid(1, line.size() - 2)), true, {}});
            continue;
        }
        if (sections.isEmpty())
            sections.append({QString(), false, {}});
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QString key = equals > 0 ? TrimText(line.left(equals)) : QString();
        if (key.isEmpty())
            sections.last().lines.append({QString(), line});
        else
            sections.last().lines.append({key, TrimText(line.mid(equals + 1))});
    }
}

const TIniFile::Section *TIniFile::findSection(const QString &name) const
{
    const QString wanted = TrimText(name);
    for (const Section &section : sections) {
        if (section.hasHeader && sameName(section.name, wanted))
            return &section;
    }
    return nullptr;
}

qsizetype TIniFile::findKey(const Section &section, const QString &key)
{
    const QString wanted = TrimText(key);
    for (qsizetype i = 0; i < section.lines.size(); ++i) {
        const Line &line = section.lines.at(i);
        if (!line.key.isEmpty() && sameName(line.key, wanted))
            return i;
    }
    return -1;
}

QString TIniFile::ReadString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const Section *found = findSection(section);
    if (!found)
        return defaultValue;
    const qsizetype index = findKey(*found, key);
    return index < 0 ? defaultValue : found->lines.at(index).value;
}

void TIniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    const Line line{TrimText(key), TrimText(value)};
    const Section *found = findSection(section);
    if (!found) {
        sections.append({TrimText(section), true, {line}});
        return;
    }
    Section &target = sections[found - sections.constData()];
    const qsizetype index = findKey(target, key);
    if (index < 0)
        target.lines.append(line);
    else
        target.lines[index].value = line.value; // the file's spelling of the key stays
}

QByteArray TIniFile::Contents() const
{
    QString text;
    for (const Section &section : sections) {
        if (section.hasHeader)
            text += QLatin1Char('[') + section.name + QLatin1String("]\n");
        for (const Line &line : section.lines) {
            if (line.key.isEmpty())
                text += line.value + QLatin1Char('\n');
            else
                text += line.key + QLatin1Char('=') + line.value + QLatin1Char('\n');
        }
        text += QLatin1Char('\n');
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

bool TIniFile::UpdateFile() const
{
    QSaveFile file(fileName);
    // Unbuffered, so that a short write (a full disk) shows in write()'s count: through
    // the buffer it is lost and commit() would replace the file with a cut copy.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray bytes = Contents();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
