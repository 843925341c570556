#pragma once

#include "engine/base/LiveHost.h"

#include <jni.h>

// Answers the game by calling static methods of the Java side; see docs/java-host.md.
class JavaHost : public engine::LiveHost {
public:
    explicit JavaHost(JavaVM* vm) : vm_(vm) {}

    void setFolders(std::filesystem::path assets, std::filesystem::path writable);

    std::filesystem::path assetFolder() override { return assetFolder_; }
    std::filesystem::path writableFolder() override { return writableFolder_; }
    std::string languageCode() override;
    bool callStatic(const engine::HostCall& call) override;
    void showMessageBox(const std::string& title, const std::string& message) override;

private:
    JavaVM* vm_;
    std::filesystem::path assetFolder_ = "assets";
    std::filesystem::path writableFolder_ = ".";
};
