/*
 * Takes notices from the host and posts their effects to the engine's thread, where the game's
 * state may be changed. A banner notice is checked first on the calling thread, and then
 * ScalePixels and its flag are set together for the layers to pick up.
 */
#include "Classes/foundation/HostNotices.h"

#include "Classes/foundation/SharedState.h"
#include "engine/Engine.h"

#include <cstdlib>

namespace HostNotices {
namespace {

void videoAdNotice(const char* message, bool available)
{
    // Only the pointer to the message is copied, so it must outlive the post, as a string literal
    // does.
    Engine::post([=] {
        host().showMessageBox(message, message);
        store().setBool("isAdColonyAdAvailable", available);
    });
}

} // namespace

void banner(const char* text)
{
    // Reading stops at the first character that is no digit, so "69 %" gives 69 and a share of 70.
    // Text without a number counts as 0.
    const long long number = text ? std::strtoll(text, nullptr, 10) : 0;
    if (!text || !std::in_range<int>(number)) {
        logLine("A banner notice without a usable number is ignored.");
        return;
    }
    // The share is the number plus one, and a share of nothing would leave the game no screen.
    if (number == -1) {
        logLine("A banner notice of -1 is ignored: it would leave no screen.");
        return;
    }
    Engine::post([number] {
        ScalePixels = static_cast<float>(number + 1);
        IsScaleWithAnimation = true;
        logLine("%d View Scale", static_cast<int>(number));
    });
}

void videoAdAvailable()
{
    videoAdNotice("AdColony ad Available", true);
}

void videoAdShown()
{
    videoAdNotice("AdColony Video Compelte", false);
}

void sharingDone()
{
    logLine("Sharing Done");
}

} // namespace HostNotices
