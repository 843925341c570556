#include "Classes/foundation/AppDelegate.h"
#include "desktop/DesktopHost.h"
#include "desktop/EventLoop.h"

#include <cstdio>

int main()
{
    try {
        DesktopHost host;
        Window window;
        engine::Engine engine(host);
        engine.launch(std::make_unique<AppDelegate>());
        EventLoop(window, engine).run();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
