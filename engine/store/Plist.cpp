/*
 * Turns an XML property list into a tree of Plist values. loadPlist gives loadAsset a function
 * that parses the bytes and hands the first element inside the root to readValue, which calls
 * itself for each nested value. Whatever does not fit the format is thrown as an AssetError, so no
 * half-read tree is returned.
 */
#include "engine/store/Plist.h"

#include "engine/base/Assets.h"

#include <pugixml.hpp>

namespace engine {
namespace {

// Bounds the recursion, and with it the stack. The outermost value has depth 0, so depth 32 is
// still read and 33 is refused.
constexpr int kDeepest = 32;

Plist readValue(pugi::xml_node node, int depth)
{
    if (depth > kDeepest)
        throw AssetError("its values are nested too deeply");
    const std::string_view kind = node.name();
    Plist value;
    if (kind == "dict") {
        // Each round takes a key and the value after it, then steps over both. If a key occurs
        // twice, the later value replaces the earlier.
        for (auto key = node.first_child(); key; key = key.next_sibling().next_sibling()) {
            if (std::string_view(key.name()) != "key" || !key.next_sibling())
                throw AssetError("a dictionary does not hold keys and values in turn");
            value.entries[key.text().get()] = readValue(key.next_sibling(), depth + 1);
        }
    } else if (kind == "array") {
        for (const auto item : node.children())
            value.items.push_back(readValue(item, depth + 1));
    } else if (kind == "true" || kind == "false") {
        value.text = kind == "true" ? "1" : "0";
    } else if (kind == "string" || kind == "integer" || kind == "real" || kind == "data" || kind == "date") {
        value.text = node.text().get();
    } else {
        throw AssetError("<" + std::string(kind) + "> is not a value of a property list");
    }
    return value;
}

} // namespace

const Plist* Plist::find(const std::string& key) const
{
    const auto entry = entries.find(key);
    return entry == entries.end() ? nullptr : &entry->second;
}

std::optional<Plist> loadPlist(const std::string& name)
{
    return loadAsset(name, [](const std::string& bytes) {
        pugi::xml_document document;
        if (const auto result = document.load_buffer(bytes.data(), bytes.size()); !result)
            throw AssetError(result.description());
        // pugixml gives an empty node for the child of an empty node, so the one test below covers
        // both a missing root and one without contents.
        const auto root = document.child("plist").first_child();
        if (!root)
            throw AssetError("it holds no property list");
        return readValue(root, 0);
    });
}

} // namespace engine
