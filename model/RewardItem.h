// One step of the daily reward ladder.
#pragma once

/// The coins of one step.
class RewardItem
{
public:
    explicit RewardItem(int itemCoins) : coins(itemCoins) {}
    virtual ~RewardItem() = default;

    int coins = 0;
};
