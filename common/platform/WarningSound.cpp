#include "common/platform/WarningSound.h"

#include <QAudioOutput>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

WarningSound::~WarningSound() = default;

MediaWarningSound::MediaWarningSound() = default;

MediaWarningSound::~MediaWarningSound()
{
    // The player lets go of its output before the output goes.
    m_player.reset();
}

bool MediaWarningSound::load(const QString &path)
{
    QFile file(path);
    const bool readable = QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
    if (!readable) {
        // A sound loaded before is not played in place of the missing one.
        if (m_player)
            m_player->setSource(QUrl());
        return false;
    }
    if (!m_player) {
        // The backend is chosen when the first player is made.
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
        m_output = std::make_unique<QAudioOutput>();
        m_player = std::make_unique<QMediaPlayer>();
        m_player->setAudioOutput(m_output.get());
    }
    // Named again each time, so that the file as it is now is played.
    m_player->setSource(QUrl());
    m_player->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    return true;
}

void MediaWarningSound::play()
{
    if (!m_player || m_player->source().isEmpty())
        return;
    m_player->setPosition(0);
    m_player->play();
}

void MediaWarningSound::stop()
{
    if (m_player)
        m_player->stop();
}
