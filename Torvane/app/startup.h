#pragma once

#include <functional>

class MainWindow;

namespace Startup {

// Makes the main window; tests give one that misbehaves.
using WindowFactory = std::function<MainWindow*()>;

// The whole run of the program, from the application object to teardown;
// returns the exit code.
int run(int& argc, char** argv, const WindowFactory& makeWindow);

} // namespace Startup
