#pragma once

#include <algorithm>
#include <string_view>

namespace engine {

// Whether `names`, a list separated by spaces as OpenGL, EGL and GLX give their extensions, holds `name`.
inline bool listsExtension(const char* names, std::string_view name)
{
    for (std::string_view rest = names ? names : ""; !rest.empty();) {
        const std::size_t space = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, space) == name)
            return true;
        rest.remove_prefix(std::min(space + 1, rest.size()));
    }
    return false;
}

} // namespace engine
