// The `game` line: the play world's frame. It belongs with the play world: build it here from GameRun (launch,
// then drive the controller into play, e.g. controller()->doLoadingPlayStage() and runUntil(State::PlayStage)),
// and describe what it shows. Until then the line says so.
#include "GameRun.h"

namespace bench
{

std::unique_ptr<GameFrame> makeGameFrame(std::string& why)
{
    why = "the play world's frame is not set up yet";
    return nullptr;
}

} // namespace bench
