#pragma once

#include "engine/base/LiveHost.h"

#include <jni.h>

// Answers the game by calling static methods of the Java side; see docs/java-host.md.
class JavaHost : public engine::LiveHost {
public:
    explicit JavaHost(JavaVM* vm) : vm_(vm) {}

    std::string languageCode() override;
    bool callStatic(const engine::HostCall& call) override;
    void showMessageBox(const std::string& title, const std::string& message) override;

private:
    JavaVM* vm_;
};
