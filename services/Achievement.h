// One achievement of the game services, earned offline first and unlocked on a later synchronisation.
#pragma once

#include <string>

class ServicesHost;

/// Keeps "pAchS" + id (submit pending) and "pAchU" + id (unlocked) in the play store. Earned while signed out,
/// it stays pending until a synchronisation while signed in asks the services to unlock it; the stored
/// pending flag is cleared only when they confirm. Main thread.
class Achievement
{
public:
    /// `host` is not owned; `id` is also the achievement's name at the game services.
    Achievement(ServicesHost* host, const std::string& id);
    virtual ~Achievement() = default;

    Achievement(const Achievement&) = delete;
    Achievement& operator=(const Achievement&) = delete;

    /// Reads both flags from the play store (default false).
    virtual void init();
    /// Marks the achievement pending, in memory and in the store (written at the store's next save).
    void forceSubmit();
    /// Asks the services to unlock it when pending, not unlocked and signed in; the stored flag stays.
    void sync();
    /// The services confirmed it: unlocked, not pending, both stored.
    void setUnlock();

    const std::string& getId() const { return m_id; }
    bool isSubmitPending() const { return m_submitPending; }
    bool isUnlocked() const { return m_unlocked; }

protected:
    ServicesHost* m_host = nullptr;
    bool m_submitPending = false;
    bool m_unlocked = false;
    std::string m_id;
};
