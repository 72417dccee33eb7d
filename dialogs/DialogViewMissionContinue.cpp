/*
 * Creates the mission's offer; its content and behaviour come from DialogViewContinue.
 */
#include "DialogViewMissionContinue.h"

DialogViewMissionContinue* DialogViewMissionContinue::create(GameController* controller)
{
    return createDialog<DialogViewMissionContinue>(controller);
}
