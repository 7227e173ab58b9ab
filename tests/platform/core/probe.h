#pragma once

#include <map>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace kelmar {

/// What happened, as words in order.
class Journal {
public:
    void Note(const std::string& word) { text += (text.empty() ? "" : " ") + word; }
    /// Since the last call.
    std::string Take() { return std::exchange(text, {}); }

private:
    std::string text;
};

/// Notes each of its callbacks as "OBJECT.callback", and runs what a test has hung on it.
class Probe : public Component {
public:
    explicit Probe(Journal& into) : journal(into) {}

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocusChanged(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnPauseChanged(bool paused) override { Note(paused ? "pause" : "resume"); }

    std::map<std::string, Action> hooks;

protected:
    void Note(const std::string& callback) {
        journal.Note(GetObject().Name() + "." + callback);
        if (hooks.contains(callback)) hooks[callback]();
    }

private:
    Journal& journal;
};

/// The journal comes first, so that it outlives the world, whose probes write into it as they go.
struct WithJournal {
    Journal journal;
};
class ProbeTest : public testing::Test, protected WithJournal, protected TestWorld {};

} // namespace kelmar
