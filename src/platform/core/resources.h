#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace kelmar {

class Object;

/// Designer data that is shared and never changed: a mesh, a clip, an item's record.
template <class T>
using Asset = std::shared_ptr<const T>;

template <class T>
Asset<T> MakeAsset(T value) {
    return std::make_shared<const T>(std::move(value));
}

/// Designer data by path and type. A path is only a key, never a file's, so names from peers are safe to look up.
/// Each entry is made on first use and then kept.
class Resources {
public:
    /// `make` returns a `T`, or a shared pointer to one or to a class derived from it. It may load other entries.
    template <class T, class Make>
    void Add(std::string path, Make make) {
        Register(std::move(path), typeid(T), [make = std::move(make)]() -> std::shared_ptr<const void> {
            if constexpr (std::is_convertible_v<decltype(make()), Asset<T>>)
                return Asset<T>(make());
            else
                return std::make_shared<T>(make());
        });
    }

    /// A `Template` that is named after the last part of its path.
    void AddTemplate(std::string path, std::function<void(Object& root)> build);

    /// Null when the path holds nothing that was added as a `T`.
    template <class T>
    Asset<T> Load(std::string_view path) const {
        return std::static_pointer_cast<const T>(Fetch(path, typeid(T)));
    }

    /// For an entry that is meant to be changed while the game runs, such as a material.
    template <class T>
    std::shared_ptr<T> Edit(std::string_view path) {
        return std::const_pointer_cast<T>(Load<T>(path));
    }

    /// The paths of every `T` in a folder and below it, sorted.
    template <class T>
    std::vector<std::string> List(std::string_view folder) const {
        return Paths(folder, typeid(T));
    }

    template <class T>
    std::vector<Asset<T>> LoadAll(std::string_view folder) const {
        std::vector<Asset<T>> all;
        for (const std::string& path : List<T>(folder)) all.push_back(Load<T>(path));
        return all;
    }

private:
    using Maker = std::function<std::shared_ptr<const void>()>;
    struct Entry {
        Maker make;
        mutable std::shared_ptr<const void> value;
    };

    void Register(std::string path, std::type_index type, Maker make);
    std::shared_ptr<const void> Fetch(std::string_view path, std::type_index type) const;
    std::vector<std::string> Paths(std::string_view folder, std::type_index type) const;

    std::map<std::type_index, std::map<std::string, Entry, std::less<>>> entries;
};

} // namespace kelmar
