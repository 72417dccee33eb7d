/*
 * Builds the popup that asks the player to share, from its own look on the shared prompt dialog.
 * Putting off and answering follow one pattern: the manager changes first, then the settings are
 * saved, the click goes out and the controller takes the next step.
 */
#include "DialogViewSharing.h"

#include "CustomEventType.h"
#include "GameController.h"
#include "SharingManager.h"

namespace
{

// She stands at the popup's lower-left corner, partly outside its left edge.
const DialogViewPrompt::Look kLook{{"IDS_SHARING_1_MSG_1", "IDS_SHARING_2_MSG_1", "IDS_SHARING_3_MSG_1"},
                                   1.8f,
                                   "gfx/tutorial/lady_0.png",
                                   0.2f,
                                   -0.5f,
                                   0.6f};

} // namespace

DialogViewSharing::DialogViewSharing(GameController* controller) : DialogViewPrompt(controller, kLook) {}

DialogViewSharing* DialogViewSharing::create(GameController* controller)
{
    return createDialog<DialogViewSharing>(controller);
}

PromptGate* DialogViewSharing::getManager() const
{
    // The controller is tested first, so a dialog without one reports no manager instead of
    // reading through a null pointer.
    return m_controller ? m_controller->getSharingManager() : nullptr;
}

void DialogViewSharing::putOff(GameController* controller)
{
    if (SharingManager* manager = controller->getSharingManager())
        manager->postpone();
    controller->saveConfig();
    controller->dispatchEvent(CustomEventType::ButtonClick, 0, 0.0f);
    controller->doDialogSharingCancel();
}

void DialogViewSharing::answer(GameController* controller)
{
    // A null manager skips only the stop; the save, the click and doShare still follow.
    if (SharingManager* manager = controller->getSharingManager())
        manager->stop();
    controller->saveConfig();
    controller->dispatchEvent(CustomEventType::ButtonClick, 0, 0.0f);
    controller->doShare();
}
