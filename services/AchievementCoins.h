// An achievement for the coin balance.
#pragma once

#include "Achievement.h"
#include "WalletListener.h"

class WalletManager;

/// Reached when the coin balance is at least the threshold after coins were added. Listens to the wallet
/// from `init` until destroyed.
class AchievementCoins : public Achievement, public WalletListener
{
public:
    AchievementCoins(ServicesHost* host, const std::string& id, float threshold);
    ~AchievementCoins() override;

    /// Reads the flags, then joins the wallet's listeners.
    void init() override;
    void onCharged(float amount) override { check(); }
    /// Marks the achievement pending when it is reached.
    void check();
    float getThreshold() const { return m_threshold; }

private:
    float m_threshold = 0;
    WalletManager* m_wallet = nullptr;
};
