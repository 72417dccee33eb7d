/*
 * Creates the raid's offer; its content and behaviour come from DialogViewContinue.
 */
#include "DialogViewRaidContinue.h"

DialogViewRaidContinue* DialogViewRaidContinue::create(GameController* controller)
{
    return createDialog<DialogViewRaidContinue>(controller);
}
