#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// A static method of the host, named as JNI names it. What it returns is never used.
struct HostCall {
    std::string className;
    std::string method;
    std::string signature;
    std::optional<std::string> argument = std::nullopt;
};

// What the engine needs of the program it runs in. Called on the engine's thread only.
class Host {
public:
    virtual ~Host() = default;

    // Seconds on a clock that never goes back.
    virtual double now() = 0;
    virtual std::uint32_t random() = 0;
    virtual std::filesystem::path assetFolder() = 0;
    virtual std::filesystem::path writableFolder() = 0;
    // Two lower-case letters, such as "en".
    virtual std::string languageCode() = 0;
    // False when the host has no such method.
    virtual bool callStatic(const HostCall& call) = 0;
    virtual void showMessageBox(const std::string& title, const std::string& message) = 0;

    // A host without a speaker still hears which sounds start, and which still play if it times them.
    virtual bool hasSpeaker() { return true; }
    virtual bool timesSounds() { return false; }
    virtual void soundStarted(const std::string& /*file*/) {}
    virtual void assetMissing(const std::string& /*name*/) {}
};

// The host of the running engine.
Host& host();

} // namespace engine
