#pragma once

#include "platform/services/Value.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <type_traits>

namespace dudezaru {

class StoreFile;

/// A key of type `bool`, `int` or `double`, with what it reads as when it is missing or holds
/// another type.
template <class T>
struct Key {
    std::string_view name;
    T fallback{};
};

struct TextKey {
    std::string_view name;
    const char* fallback = "";
};

/// A key that holds a list, or a list of lists, of `T`; `fallback` stands in for a missing element.
template <class T>
struct ListKey {
    std::string_view name;
    T fallback{};
};

/// A persistent key-value store. Writes are seen at once by every reader and reach the device with
/// the next flush, all of them or none.
class Store {
public:
    using Values = std::map<std::string, Value, std::less<>>;

    /// Holds back the flushes made while it lives, and makes one at its end if any was asked for.
    class Batch {
    public:
        explicit Batch(Store& store);
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();

    private:
        Store& store_;
    };

    /// Opens the store `name` in `folder`, empty if there is none. Never fails: see `StoreFile`.
    Store(const std::filesystem::path& folder, const std::string& name);
    ~Store();

    const Value& value(std::string_view name) const;
    void setValue(std::string_view name, Value value);
    const Values& values() const { return values_; }

    template <class AnyKey>
    bool has(const AnyKey& key) const {
        return !value(key.name).missing();
    }

    template <class T>
    T get(const Key<T>& key) const {
        return value(key.name).valueOr(key.fallback);
    }
    template <class T>
    void set(const Key<T>& key, std::type_identity_t<T> content) {
        setValue(key.name, content);
    }

    std::string get(const TextKey& key) const { return value(key.name).valueOr(key.fallback); }
    void set(const TextKey& key, std::string text) { setValue(key.name, std::move(text)); }

    template <class T>
    T get(const ListKey<T>& key, int index) const {
        return value(key.name)[index].valueOr(key.fallback);
    }
    template <class T>
    T get(const ListKey<T>& key, int row, int column) const {
        return value(key.name)[row][column].valueOr(key.fallback);
    }
    template <class T>
    void set(const ListKey<T>& key, int index, std::type_identity_t<T> content) {
        edit(key.name).element(index) = content;
    }
    template <class T>
    void set(const ListKey<T>& key, int row, int column, std::type_identity_t<T> content) {
        edit(key.name).element(row).element(column) = content;
    }

    /// A failure is logged once; the values stay in memory and the next flush tries again.
    void flush();

private:
    Value& edit(std::string_view name);

    std::unique_ptr<StoreFile> file_;
    Values values_;
    std::set<std::string> changed_;
    int batches_ = 0;
    bool flushHeld_ = false;
};

} // namespace dudezaru
