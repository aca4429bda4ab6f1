#include "tests/support/TestSupport.h"

#include "common/Clock.h"
#include "common/Misc.h"
#include "common/Modal.h"
#include "common/ProgramFolder.h"

#include <QFile>

TestEnvironment::TestEnvironment()
{
    SetProgramFolder(dir.path());
    TMisc::SetOpenerForTests([this](const QString &text) { opened.append(text); });
}

TestEnvironment::~TestEnvironment()
{
    SetProgramFolder(QString());
    TMisc::SetOpenerForTests({});
    SetModalDriverForTests({});
    FixClock(QDateTime());
}

QString TestEnvironment::folder() const
{
    return dir.path() + QLatin1Char('/');
}

QByteArray TestEnvironment::readFile(const QString &name) const
{
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void TestEnvironment::writeFile(const QString &name, const QByteArray &bytes) const
{
    QFile file(path(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}
