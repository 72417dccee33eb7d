// The daily reward: today's coins, the word for coins and a pile that grows with the amount.
#pragma once

#include "DialogView.h"

/// Daily reward (State 42): a popup a quarter taller than the plain one with the amount in the caption font,
/// "coins" under it, and a pile of coin, gold and money pictures chosen by the amount. OK, like the back key,
/// collects the reward and closes the popup.
class DialogViewReward : public DialogView
{
public:
    /// Null when it cannot be built.
    static DialogViewReward* create(GameController* controller);
    bool init() override;

    /// The pile for an amount: 50, 100, 200, 300, 500, 750 or 1000 (the bound it does not exceed).
    static int pileOf(int amount);
    /// OK's steps, also the back key's: click, collect the reward, close.
    static void collect(GameController* controller);

    engine::Label* getAmountLabel() const { return m_amountLabel; }
    engine::Label* getCoinsWordLabel() const { return m_coinsWordLabel; }

    void addIcons(int amount);
    void addIcons50();
    void addIcons100();
    void addIcons200();
    void addIcons300();
    void addIcons500();
    void addIcons750();
    void addIcons1000();

private:
    friend class DialogView;
    explicit DialogViewReward(GameController* controller) : DialogView(controller) {}

    struct Picture
    {
        const char* name; ///< "coins_1" for "gfx/store/store_coins_1.png"
        float fx, fy;
        bool mirrored;
    };
    void addPile(std::initializer_list<Picture> pictures);
    int currentCoins() const;

    void initLabels();
    void initMenu();

    engine::Sprite* m_bottomBackground = nullptr;
    engine::Label* m_amountLabel = nullptr;
    engine::Label* m_coinsWordLabel = nullptr;
};
