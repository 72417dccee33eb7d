// The entry point of Harrowfell. On the desktop this program also plays the part of the phone's platform
// around the game: it installs the stand-ins for the app's activity (ads, analytics, rating, sharing) and for
// the game-services plug-in while the game runs.
#include "DesktopLauncher.h"

#include "engine/Application.h"
#include "engine/Director.h"

int main(int argc, char** argv)
{
    int code = 0;
    {
        DesktopLauncher launcher;
        engine::Application application(&launcher);
        code = application.run(argc, argv);
    }
    // The scenes go last, after the game that built them has shut down.
    engine::Director::destroyInstance();
    return code;
}
