#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

// Thrown by the readers of asset formats; it says what is wrong, and whoever catches it knows the file.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::filesystem::path assetPath(const std::string& name);

// Throws AssetError. May be called from any thread.
std::string readFile(const std::filesystem::path& path);

// Logs a file, or a "skeleton/animation", that cannot be used, and tells the host.
void reportBadAsset(const std::string& name, const std::string& reason);

// Reads an asset and hands its bytes to `parse`. Whatever either throws is reported and gives nothing.
template <class Parse>
auto loadAsset(const std::string& name, Parse parse) -> std::optional<decltype(parse(std::string()))>
{
    try {
        return parse(readFile(assetPath(name)));
    } catch (const std::exception& error) {
        reportBadAsset(name, error.what());
        return std::nullopt;
    }
}

} // namespace engine
