// Receiver of a sound back-end's music notifications.
#pragma once

/// Told when a music track starts and when a track played once has ended; main thread.
class AudioInterfaceListener
{
public:
    virtual ~AudioInterfaceListener() = default;
    virtual void onMusicStarted(int id) = 0;
    virtual void onMusicFinished(int id) = 0;
};
