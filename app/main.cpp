// The entry point of Harrowfell: the application runs the delegate; its exit code is the program's.
#include "AppDelegate.h"

#include "engine/Application.h"

int main(int argc, char** argv)
{
    AppDelegate delegate;
    engine::Application application(&delegate);
    return application.run(argc, argv);
}
