// The start-up of the desktop program, from the command line to the message loop, and its shutdown.
#pragma once

#include <functional>

namespace revizu {

class TMainForm;

class TAppStartup {
public:
    // Runs the program; the result is the process's exit code. AfterShown, when given, replaces the
    // message loop: it runs once the main window is on screen and its result is the exit code (the
    // start-up benchmark measures this way).
    static int Run(int Argc, char** Argv, const std::function<int(TMainForm&)>& AfterShown = {});
};

} // namespace revizu
