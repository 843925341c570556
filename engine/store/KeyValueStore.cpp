/*
 * Keeps typed settings in a map and mirrors them to one JSON file. The constructor fills the map
 * from the file if there is one; after that, reads touch only the map, and a set that changes
 * something rewrites the whole file through a draft and a rename. An open batch turns such saves
 * into a mark, which the last batch to close redeems with a single save. Nothing here takes a
 * lock, so a write must not overlap another call on the same store.
 */
#include "engine/store/KeyValueStore.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A descriptor that closes itself.
class Descriptor {
public:
    // Takes over the number. The negative result of a failed open is accepted too, and is not
    // closed.
    explicit Descriptor(int number) : number_(number) {}
    // Two copies would close one number twice, and the second close could hit a file opened in
    // between.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (number_ >= 0)
            ::close(number_);
    }

    int number() const { return number_; }
    bool isOpen() const { return number_ >= 0; }

private:
    int number_;
};

std::error_code lastError()
{
    // An error code of 0 would read as success, so EIO stands in when the failed call has set no
    // errno.
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

bool writeAll(int descriptor, std::string_view contents)
{
    while (!contents.empty()) {
        // A write may take less than it is given: of 10 bytes it may take 4, and the next round
        // offers the other 6.
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        // A signal came before anything was written, so the same bytes are offered again.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename is atomic, so whenever the process dies the file holds the old contents or the new. The new
// file is on the disk before it takes the name, and the folder after, so that a power cut cannot leave the
// name on an empty file either.
std::error_code replaceFile(const fs::path& file, const std::string& contents)
{
    std::error_code error;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // The outcome is not looked at, because opening the draft fails if the folder is not there,
    // and that error is returned.
    fs::create_directories(folder, error);
    // The draft lies beside the file because a rename cannot cross file systems. One left by a
    // process that died is truncated and written anew.
    const fs::path draft = fs::path(file) += ".new";
    {
        const Descriptor out(::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (!out.isOpen() || !writeAll(out.number(), contents) || ::fsync(out.number()) != 0)
            return lastError();
    }
    if (::rename(draft.c_str(), file.c_str()) != 0)
        return lastError();
    // An error from here on comes after the rename, so the file already has its new contents.
    const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems cannot sync a folder, and need not.
    if (!directory.isOpen() || (::fsync(directory.number()) != 0 && errno != EINVAL))
        return lastError();
    return {};
}

} // namespace

KeyValueStore::KeyValueStore(fs::path file) : file_(std::move(file))
{
    std::error_code ignored;
    if (!fs::exists(file_, ignored))
        return;
    try {
        load();
    } catch (const std::exception& error) {
        // Moving the file aside keeps the next save from overwriting it; an earlier file of that
        // name is replaced.
        const fs::path aside = fs::path(file_) += ".damaged";
        logLine("Cannot use %s, which is kept as %s: %s", file_.c_str(), aside.c_str(), error.what());
        fs::rename(file_, aside, ignored);
    }
}

void KeyValueStore::load()
{
    // The whole text is parsed before any value is stored, so a file that fails to parse leaves
    // the map empty.
    const json document = json::parse(readFile(file_));
    if (!document.is_object())
        throw AssetError("it is not a JSON object");
    // The form of a number decides its type: 3.0 is held as a float and 3 as an int. Only integers
    // reach the last test, which compares as double so that 3000000000, above INT_MAX, is refused
    // and not wrapped.
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean())
            values_[key] = value.get<bool>();
        else if (value.is_string())
            values_[key] = value.get<std::string>();
        else if (value.is_number_float())
            values_[key] = value.get<float>();
        else if (value.is_number() && value.get<double>() >= INT_MIN && value.get<double>() <= INT_MAX)
            values_[key] = value.get<int>();
        else
            logLine("Ignoring \"%s\" in %s: no setting can hold its value", key.c_str(), file_.c_str());
    }
}

KeyValueStore::Batch::~Batch()
{
    // With two batches open, closing the inner takes the count from 2 to 1 and leaves the mark
    // alone; closing the outer reaches 0, clears the mark and saves. A batch in which nothing
    // changed writes nothing.
    if (--store_.openBatches_ == 0 && std::exchange(store_.unsaved_, false))
        store_.save();
}

void KeyValueStore::save()
{
    if (openBatches_ > 0) {
        unsaved_ = true;
        return;
    }
    json document = json::object();
    for (const auto& [key, value] : values_)
        document[key] = std::visit([](const auto& held) { return json(held); }, value);
    // Text that is not valid UTF-8 is written with replacement characters. The default handler
    // would throw, and from a batch's destructor that would end the process.
    const auto error =
        replaceFile(file_, document.dump(1, ' ', false, json::error_handler_t::replace) + "\n");
    // Only the first of a run of failures is logged, and a save that succeeds arms the message
    // again. Each save writes the whole map, so a later one makes up for those that failed.
    if (error && !lastSaveFailed_)
        logLine("Cannot write %s, so settings are kept in memory: %s", file_.c_str(),
                error.message().c_str());
    lastSaveFailed_ = static_cast<bool>(error);
}

template <class T>
T KeyValueStore::get(const std::string& key, T fallback) const
{
    const auto entry = values_.find(key);
    // There is no conversion between types: an int 1 read as a bool gives the fallback.
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void KeyValueStore::set(const std::string& key, const Value& value)
{
    const auto [entry, isNew] = values_.try_emplace(key, value);
    // Equality covers the type as well, so an int 1 replaced by a float 1 counts as a change.
    // Setting what is already held costs no write.
    if (!isNew && entry->second == value)
        return;
    entry->second = value;
    save();
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) const
{
    return get(key, fallback);
}

int KeyValueStore::getInt(const std::string& key, int fallback) const
{
    return get(key, fallback);
}

float KeyValueStore::getFloat(const std::string& key, float fallback) const
{
    return get(key, fallback);
}

std::string KeyValueStore::getString(const std::string& key) const
{
    return get(key, std::string());
}

void KeyValueStore::setBool(const std::string& key, bool value)
{
    set(key, value);
}

void KeyValueStore::setInt(const std::string& key, int value)
{
    set(key, value);
}

void KeyValueStore::setFloat(const std::string& key, float value)
{
    set(key, value);
}

void KeyValueStore::setString(const std::string& key, const std::string& value)
{
    set(key, value);
}

} // namespace engine
