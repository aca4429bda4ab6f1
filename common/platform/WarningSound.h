#pragma once

#include <QString>

#include <memory>

class QAudioOutput;
class QMediaPlayer;

// The seam of the warning sound: a sound file loaded, played once, stopped. Windows hold
// one and tests hand them a fake that records what was asked of it.
class WarningSound
{
public:
    virtual ~WarningSound();
    // Takes the sound at path; true only when path is a file that can be read.
    virtual bool load(const QString &path) = 0;
    // The loaded sound once, from its start; nothing without one.
    virtual void play() = 0;
    // Silence at once; nothing when nothing plays.
    virtual void stop() = 0;
};

// The system's player: Qt Multimedia's media player and audio output, made when a sound
// is first loaded, never on the FFmpeg backend (which fails hard without an audio
// device). Without an audio device, a decoder or the file it plays nothing, says nothing
// and the program goes on: the player's errors are not listened to.
class MediaWarningSound : public WarningSound
{
public:
    MediaWarningSound();
    ~MediaWarningSound() override;

    bool load(const QString &path) override;
    void play() override;
    void stop() override;

    // Null until a readable file was first loaded.
    QMediaPlayer *player() const { return m_player.get(); }

private:
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
};
