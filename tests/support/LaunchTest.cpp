/*
 * Steers the launched application by frames, taps and the back key. All helpers except runFor()
 * need the test to have made m_app first.
 */
#include "LaunchTest.h"

#include "DialogView.h"
#include "DialogViewState.h"
#include "GameController.h"
#include "ViewStateManager.h"

#include "engine/EventKeyboard.h"

void LaunchTest::TearDown()
{
    if (m_app)
    {
        m_app->applicationWillTerminate();
        m_app.reset();
    }
    HeadlessTest::TearDown();
}

ViewState* LaunchTest::current() const
{
    return m_app->getViewStateManager()->getCurrentState();
}

DialogViewState* LaunchTest::topDialogState() const
{
    return dynamic_cast<DialogViewState*>(m_app->getViewStateManager()->getCurrentView());
}

void LaunchTest::runFor(float seconds)
{
    // The fraction is cut off: 0.99 s is 59.4 frames and runs 59.
    runFrames(static_cast<int>(seconds * 60.0f));
}

bool LaunchTest::runUntil(State state, float seconds)
{
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i)
    {
        // Checked before each frame, so a state already reached costs none; the check after the
        // loop covers the last frame.
        if (controller()->getCurrentState() == state)
        {
            return true;
        }
        runFrames(1);
    }
    return controller()->getCurrentState() == state;
}

bool LaunchTest::tapDialog(const std::string& name)
{
    DialogViewState* state = topDialogState();
    engine::Node* button = state ? findNamed(state->getDialogView(), name) : nullptr;
    if (!button)
    {
        return false;
    }
    tap(button);
    return true;
}

void LaunchTest::pressBack()
{
    // Goes straight to the state manager, past the event dispatcher, and with no event object.
    m_app->getViewStateManager()->handleKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
}
