// Receiver of changes of the coin balance.
#pragma once

/// Told after coins were spent or added; both do nothing by default.
class WalletListener
{
public:
    virtual ~WalletListener() = default;

    virtual void onSpend(float amount) {}
    virtual void onCharged(float amount) {}
};
