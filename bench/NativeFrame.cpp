// The `native` line: the main menu, with the demo map scrolling behind it, at 1080 x 1920 pixels.
#include "GameRun.h"

#include "GameController.h"

namespace bench
{

std::unique_ptr<GameFrame> makeNativeFrame(std::string& why)
{
    auto run = std::make_unique<GameRun>();
    if (!run->launch(1080, 1920, why))
        return nullptr;
    if (!run->runUntil(State::LoadingMainMenu, 60.0f) || !run->runUntil(State::MainMenu, 10.0f))
    {
        why = "the main menu did not come up";
        return nullptr;
    }
    run->runFor(1.0f);
    run->setDescription("the main menu");
    return run;
}

} // namespace bench
