#pragma once

// What the host tells the game. Each may be called from any thread and acts on the engine's.
namespace HostNotices {

// `text` begins with the percentage of the height left to the game, less one; negative for a banner on top.
void banner(const char* text);
void videoAdAvailable();
void videoAdShown();
void sharingDone();

} // namespace HostNotices
