/*
 * Builds the rating popup by giving a fixed look to the shared prompt dialog, and supplies its two
 * answers as static steps that need only a controller. Both answers change the manager first, then
 * save, click and hand over to the controller, so the saved settings can carry the manager's new
 * state.
 */
#include "DialogViewRating.h"

#include "CustomEventType.h"
#include "GameController.h"
#include "RatingManager.h"

namespace
{

// She rises over the popup's top edge near its left end.
const DialogViewPrompt::Look kLook{{"IDS_RATING_1_MSG_1", "IDS_RATING_2_MSG_1", "IDS_RATING_3_MSG_1"},
                                   2.2f,
                                   "gfx/tutorial/lady_1.png",
                                   0.8f,
                                   0.5f,
                                   0.05f};

} // namespace

DialogViewRating::DialogViewRating(GameController* controller) : DialogViewPrompt(controller, kLook) {}

DialogViewRating* DialogViewRating::create(GameController* controller)
{
    return createDialog<DialogViewRating>(controller);
}

PromptGate* DialogViewRating::getManager() const
{
    return m_controller ? m_controller->getRatingManager() : nullptr;
}

void DialogViewRating::putOff(GameController* controller)
{
    // The controller must not be null here; only the manager is tested.
    if (RatingManager* manager = controller->getRatingManager())
        manager->postpone();
    controller->saveConfig();
    controller->dispatchEvent(CustomEventType::ButtonClick, 0, 0.0f);
    controller->doDialogRatingCancel();
}

void DialogViewRating::answer(GameController* controller)
{
    // Without a manager only the stop is skipped; the save, the click and doRate still follow.
    if (RatingManager* manager = controller->getRatingManager())
        manager->stop();
    controller->saveConfig();
    controller->dispatchEvent(CustomEventType::ButtonClick, 0, 0.0f);
    controller->doRate();
}
