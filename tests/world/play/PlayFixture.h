// Shared set-up of the play tests: a headless director, the controller with its game model loaded, the built
// sprite sheet and the GL programs the loader registers, and a repeatable random sequence.
#pragma once

#include "AppFixture.h"

/// The director, the controller, the sheet and the programs, fresh for each test.
class PlayTest : public ControllerTest
{
protected:
    void SetUp() override;
    void TearDown() override;
};
