#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kelmar {

class Component;

/// A small number for each type that components are searched by, counting from 0 in the order first asked.
class SearchedType {
public:
    template <class T>
    static size_t Of() {
        static const size_t index = Next();
        return index;
    }

private:
    static size_t Next();
};

/// What searches have learnt about one class of component: whether it is each type that they asked for. All
/// components of a class share it, so a search over many components casts once for each class, not for each one.
/// Used on the game's thread only.
class ComponentClass {
public:
    template <class T>
    static ComponentClass& Of() {
        static ComponentClass record;
        return record;
    }

    /// Whether `component`, which must be of this class, is a `T`. Only the first question about `T` casts.
    template <class T>
    bool Is(const Component& component) {
        const size_t asked = SearchedType::Of<T>();
        if (asked >= answers.size()) answers.resize(asked + 1, Answer::Unknown);
        if (answers[asked] == Answer::Unknown)
            answers[asked] = dynamic_cast<const T*>(&component) ? Answer::Yes : Answer::No;
        return answers[asked] == Answer::Yes;
    }

private:
    enum class Answer : uint8_t { Unknown, Yes, No };

    ComponentClass() = default;

    std::vector<Answer> answers;
};

} // namespace kelmar
