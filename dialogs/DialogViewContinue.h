// The offer to go on after a failed level: pay coins or watch a video, or give up.
#pragma once

#include "DialogView.h"

/// The body of both continue offers (States 22 and 26), which differ only in the State that shows them: the
/// controller decides from the game's mode what continues. Up to two rows, each built only when its way is
/// open when the dialog is built: the price of the next continue with a spinning coin and the coins button,
/// and the video text with the video button; the coins row is the upper one. Cancel, on the dialog strip,
/// gives up: the controller closes the offer and shows the failure dialog.
class DialogViewContinue : public DialogView
{
public:
    bool init() override;

    /// Node names of the rows (children of the background).
    static constexpr const char* kCoinsRow = "coinsRow";
    static constexpr const char* kVideoRow = "videoRow";

    /// The price as the coins row writes it: six significant digits, no decimal point for whole numbers.
    static std::string formatPrice(float price);

protected:
    explicit DialogViewContinue(GameController* controller) : DialogView(controller) {}

private:
    void initItems();
    void initLabels();
    void initMenu();
    /// The rows; null when their way is not open.
    engine::Node* makeCoinsRow(float rowWidth);
    engine::Node* makeVideoRow(float rowWidth);

    engine::Sprite* m_titleBackground = nullptr;
    engine::Sprite* m_bottomBackground = nullptr;
};
