// Recording fakes of the platform services, with scripted answers, for model tests.
#pragma once

#include <deque>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/services.h"

namespace velmora::test {

// Answers questions from a script (then the default answer) and records every call.
class RecordingDialogs : public platform::Dialogs {
public:
    enum class Kind { OkCancel, YesNo, Message, Choice };
    struct Call {
        Kind kind;
        std::string text;
        std::string title;
        platform::MessageIcon icon = platform::MessageIcon::None;
    };

    // Queues the answers of the next questions, OK/Yes being true.
    void script(std::initializer_list<bool> answers) { answers_.insert(answers_.end(), answers); }
    // The answer once the script is used up; Cancel/No unless changed.
    bool default_answer = false;

    bool ask_ok_cancel(const std::string& text, const std::string& title, platform::MessageIcon icon) override;
    bool ask_yes_no(const std::string& text, const std::string& title) override;
    void show_message(const std::string& text, const std::string& title) override;
    // Answers with the scripted button index (then -1, the box closed); the buttons offered
    // are kept with the call.
    int ask_choice(const std::string& text, const std::string& title, const std::vector<std::string>& buttons) override;
    bool copy_text(const std::string& text) override;
    void script_choices(std::initializer_list<int> choices) { choices_.insert(choices_.end(), choices); }

    std::vector<Call> calls;
    std::vector<std::vector<std::string>> offered;  // the buttons of each choice, in order
    std::vector<std::string> copied;

private:
    bool next_answer();
    std::deque<bool> answers_;
    std::deque<int> choices_;
};

// Records what would be started or opened; succeeds unless told otherwise.
class FakeLauncher : public platform::Launcher {
public:
    struct Start {
        std::string program;
        std::vector<std::string> arguments;
        platform::WindowStyle style;
    };

    bool start(const std::string& program, const std::vector<std::string>& arguments,
               platform::WindowStyle style) override;
    bool open(const std::string& target) override;

    bool succeed = true;
    std::vector<Start> starts;
    std::vector<std::string> opened;
};

// Files held in memory, each with its bytes and an optional modification time; a settable now.
// Folders are implied by the files in them; one cannot be made where a file stands.
class FakeFileSystem : public platform::FileSystem {
public:
    void add_file(const std::filesystem::path& path, std::string content,
                  std::optional<Clock::time_point> modified = std::nullopt);
    void remove_file(const std::filesystem::path& path);
    void set_now(Clock::time_point now) { now_ = now; }

    bool exists(const std::filesystem::path& path) const override;
    std::optional<Clock::time_point> modification_time(const std::filesystem::path& path) const override;
    Clock::time_point now() const override { return now_; }
    std::optional<std::string> read_file(const std::filesystem::path& path) const override;
    std::string read_failure(const std::filesystem::path& path) const override {
        return "cannot read " + path.string() +
               (files_.contains(path.lexically_normal()) ? ": Permission denied" : ": No such file or directory");
    }
    std::optional<std::filesystem::path> find_ignoring_case(const std::filesystem::path& folder,
                                                            std::string_view name) const override;
    bool create_folders(const std::filesystem::path& folder, std::string& error) override;
    // Written files take now as their modification time.
    bool replace_files(std::span<const Replacement> replacements, std::string& error) override;
    // Fails as replace_files does when writes are refused; otherwise appends in memory.
    bool append_locked(const std::filesystem::path& path, const AppendText& text, std::string& error) override;

    // Every path read through read_file, in order.
    mutable std::vector<std::filesystem::path> reads;
    // When set, replace_files fails with this error and writes nothing (a full disk).
    std::optional<std::string> refuse_writes;
    // When set, read_file of this path fails as for a file its reader may not open.
    std::optional<std::filesystem::path> unreadable;
    // Every folder made through create_folders, in order.
    std::vector<std::filesystem::path> folders_made;

private:
    struct File {
        std::string content;
        std::optional<Clock::time_point> modified;
    };
    std::map<std::filesystem::path, File> files_;
    Clock::time_point now_{};
};

class FakeScreen : public platform::Screen {
public:
    FakeScreen(int width_twips, int height_twips) : width_(width_twips), height_(height_twips) {}
    int width_twips() const override { return width_; }
    int height_twips() const override { return height_; }

private:
    int width_;
    int height_;
};

// Records that the process would end; the test goes on.
class FakeProcessControl : public platform::ProcessControl {
public:
    void end_process() override { ++end_count; }
    int end_count = 0;
};

// The properties a control reported, in order, while this log lives.
class PropertyLog {
public:
    explicit PropertyLog(platform::Control& control);
    PropertyLog(const PropertyLog&) = delete;
    PropertyLog& operator=(const PropertyLog&) = delete;
    std::vector<platform::Property> changes;
    // How many times property was reported.
    int count(platform::Property property) const;

private:
    platform::Subscription subscription_;
};

}  // namespace velmora::test
