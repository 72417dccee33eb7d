/*
 * Creates the rating prompt and leaves the back key wholly to the dialog's static putOff(), which
 * makes the click itself.
 */
#include "DialogViewStateRating.h"

#include "DialogViewRating.h"
#include "GameController.h"

DialogViewStateRating::DialogViewStateRating() : DialogViewState(State::Rating, "DialogViewStateRating", 0.55f) {}

DialogView* DialogViewStateRating::createDialog()
{
    return DialogViewRating::create(m_controller);
}

void DialogViewStateRating::onBackButton()
{
    DialogViewRating::putOff(m_controller);
}
