// Receiver of the audio controller's music notifications.
#pragma once

/// Told when a music track starts and when one played once has ended; main thread.
class AudioListener
{
public:
    virtual ~AudioListener() = default;
    virtual void onMusicStarted(int id) = 0;
    virtual void onMusicFinished(int id) = 0;
};
