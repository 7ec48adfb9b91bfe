// The whole headless program over fakes, with probes on its event chains and the checks
// the soak and the event-depth tests make after each action.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"
#include "tests/support/fake_services.h"
#include "window/application.h"

namespace velmora::test {

// splitmix64: small, fast and the same sequence on every platform and library.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 <= result < n; n > 0.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }

private:
    std::uint64_t state_;
};

// Questions answered at random from the soak's generator; nothing is kept.
class RandomDialogs : public platform::Dialogs {
public:
    explicit RandomDialogs(Rng& rng) : rng_(rng) {}
    bool ask_ok_cancel(const std::string&, const std::string&, platform::MessageIcon) override {
        ++questions;
        return rng_.chance(50);
    }
    bool ask_yes_no(const std::string&, const std::string&) override {
        ++questions;
        return rng_.chance(50);
    }
    void show_message(const std::string&, const std::string&) override { ++messages; }
    long questions = 0;
    long messages = 0;

private:
    Rng& rng_;
};

// Starts nothing: the corrosion-rate program and the editor are never there.
class AbsentLauncher : public platform::Launcher {
public:
    bool start(const std::string&, const std::vector<std::string>&, platform::WindowStyle) override {
        ++attempts;
        return false;
    }
    bool open(const std::string&) override {
        ++attempts;
        return false;
    }
    long attempts = 0;
};

// How deep a handler ran inside itself, and how often.
struct DepthProbe {
    int depth = 0;
    int max_depth = 0;
    long runs = 0;
    void reset() {
        max_depth = depth;
        runs = 0;
    }
};

class SoakProgram {
public:
    // Builds the program over a data folder holding the shipped units.txt when there is one
    // (else one written from the window's built-in unit lists) and the shipped Currency.txt.
    // Start-up has not run yet: call start().
    explicit SoakProgram(std::uint64_t seed);
    SoakProgram(const SoakProgram&) = delete;
    SoakProgram& operator=(const SoakProgram&) = delete;

    void start() { app_->start(); }
    window::Application& app() { return *app_; }
    window::Form2& form() { return app_->main(); }
    Rng& rng() { return rng_; }
    bool shipped_units() const { return shipped_units_; }

    // Nesting and count of Calculate (Command1) and of the two Sci check boxes' handlers.
    DepthProbe calculate;
    DepthProbe check1;
    DepthProbe check2;
    void reset_probes();

    // The invariants that hold between user actions; each broken one is described in the result.
    std::vector<std::string> broken_invariants();

private:
    void wrap(std::function<void()>& handler, DepthProbe& probe, bool is_calculate);
    void after_calculate();

    Rng rng_;
    bool shipped_units_ = false;
    RandomDialogs dialogs_{rng_};
    AbsentLauncher launcher_;
    FakeFileSystem files_;  // the data folder, in memory
    FakeScreen screen_{19200, 14400};
    FakeProcessControl process_;
    std::unique_ptr<window::Application> app_;
    // Broken mirror rules seen at the end of a Calculate, reported with the next check.
    std::vector<std::string> pending_;
};

}  // namespace velmora::test
