#pragma once

#include "engine/base/LiveHost.h"

// Answers the game on a desktop, where there are no ads, no analytics and no network.
class DesktopHost : public engine::LiveHost {
public:
    // Throws std::runtime_error, with a sentence for the player, when there are no assets.
    DesktopHost();

    std::filesystem::path assetFolder() override { return assetFolder_; }
    std::filesystem::path writableFolder() override { return writableFolder_; }
    std::string languageCode() override;
    bool callStatic(const engine::HostCall& call) override;
    void showMessageBox(const std::string& title, const std::string& message) override;

private:
    std::filesystem::path assetFolder_;
    std::filesystem::path writableFolder_;
};
