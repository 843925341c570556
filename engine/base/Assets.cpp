/*
 * Finds assets under the host's folder, reads whole files into memory and reports those that
 * cannot be used.
 */
#include "engine/base/Assets.h"

#include "engine/base/Host.h"
#include "engine/base/Log.h"

#include <fstream>

namespace engine {

std::filesystem::path assetPath(const std::string& name)
{
    // An absolute name replaces the folder instead of being joined to it.
    return host().assetFolder() / name;
}

std::string readFile(const std::filesystem::path& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        throw AssetError(error.message());
    std::string bytes(size, '\0');
    // Fails if the file does not open or ends before `size` bytes; an empty file gives an empty
    // string.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        throw AssetError("the file cannot be read");
    return bytes;
}

void reportBadAsset(const std::string& name, const std::string& reason)
{
    logLine("Cannot use %s: %s", name.c_str(), reason.c_str());
    host().assetMissing(name);
}

} // namespace engine
