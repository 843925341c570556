/*
 * Starts the desktop game: it checks the command line, opens the log, builds the host, window and
 * engine in that order, and runs the event loop until it returns.
 */
#include "Classes/foundation/AppDelegate.h"
#include "desktop/DesktopHost.h"
#include "desktop/EventLoop.h"
#include "desktop/LogFile.h"

#include <cstdio>
#include <string_view>

int main(int argc, char** argv)
{
    const bool verbose = argc == 2 && std::string_view(argv[1]) == "--verbose";
    if (argc > 1 && !verbose) {
        std::fprintf(stderr, "The game takes no arguments but --verbose, which shows its log here too.\n");
        return 2;
    }
    const LogFile log(verbose);
    try {
        DesktopHost host;
        Window window;
        // Declared after the window, so it is destroyed first, while the drawing context still
        // exists.
        engine::Engine engine(host);
        engine.launch(std::make_unique<AppDelegate>());
        EventLoop(window, engine).run();
        return 0;
    } catch (const std::exception& error) {
        log.tell(error.what());
        return 1;
    }
}
