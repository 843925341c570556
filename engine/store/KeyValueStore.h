#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

// Settings that outlive the process. Every write is flushed at once by replacing the file atomically, or,
// while a batch is open, when the batch closes. A key that is absent, or holds another type, reads as the
// fallback.
class KeyValueStore {
public:
    // Holds back the writes made while it lives and flushes them together, so that a scene that writes many
    // keys as it is built waits for the disk once. The file holds all of them or none.
    class Batch {
    public:
        explicit Batch(KeyValueStore& store) : store_(store) { ++store_.openBatches_; }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();

    private:
        KeyValueStore& store_;
    };

    explicit KeyValueStore(std::filesystem::path file);

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

private:
    using Value = std::variant<bool, int, float, std::string>;

    template <class T>
    T get(const std::string& key, T fallback) const;
    void set(const std::string& key, const Value& value);
    void load();
    void save();

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool lastSaveFailed_ = false;
    int openBatches_ = 0;
    bool unsaved_ = false;
};

// The store of the running engine.
KeyValueStore& store();

} // namespace engine
