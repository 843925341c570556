#pragma once

#include "engine/base/LiveHost.h"

// Answers the game on a desktop, where there are no ads, no analytics and no network.
class DesktopHost : public engine::LiveHost {
public:
    // Throws std::runtime_error, with a sentence for the player, when there are no assets.
    DesktopHost();

    std::string languageCode() override;
    bool callStatic(const engine::HostCall& call) override;
    void showMessageBox(const std::string& title, const std::string& message) override;
};
