#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A value of an XML property list. Numbers and truth values ("1", "0") are kept as text.
struct Plist {
    std::string text;
    std::vector<Plist> items;
    std::map<std::string, Plist> entries;

    // The entry under `key` of a dictionary, or null.
    const Plist* find(const std::string& key) const;
};

// Reads an asset; a missing or damaged one is reported and gives nothing.
std::optional<Plist> loadPlist(const std::string& name);

} // namespace engine
