#pragma once

#include <filesystem>

#include "platform/core/fatal_error.h"
#include "platform/core/record.h"

namespace kelmar {

/// The designer's JSON tables under assets/. A file that is missing or wrong is a `FatalError` that names it and the
/// field.
class Tables {
public:
    explicit Tables(std::filesystem::path assetsFolder) : folder(std::move(assetsFolder)) {}
    /// The assets/ folder beside the running program.
    static Tables BesideProgram();

    /// `file` is relative to the folder: "items/weapons.json".
    Json ReadJson(std::string_view file) const;

    template <class T>
    T Read(std::string_view file) const {
        try {
            return FromJson<T>(ReadJson(file), Reading::Table);
        } catch (const RecordError& error) {
            throw Wrong(file, error.what());
        }
    }

    /// For what only the table's reader can know to be wrong: `throw Tables::Wrong(file, "[3].ammo: no such item")`.
    static FatalError Wrong(std::string_view file, std::string_view problem) {
        return FatalError("assets/{}: {}", file, problem);
    }

private:
    std::filesystem::path folder;
};

} // namespace kelmar
