// Recording fakes of the platform services.
#include "tests/support/fake_services.h"

#include <algorithm>

#include "engine/ascii_case.h"

namespace velmora::test {

// Answers come off the front of the scripted queue in order, one per question. Once the queue is
// empty, every later question gets default_answer.
bool RecordingDialogs::next_answer() {
    if (answers_.empty()) return default_answer;
    const bool answer = answers_.front();
    answers_.pop_front();
    return answer;
}

bool RecordingDialogs::ask_ok_cancel(const std::string& text, const std::string& title, platform::MessageIcon icon) {
    // The call is recorded before it is answered, so calls keeps every question even after the
    // script has run out.
    calls.push_back({Kind::OkCancel, text, title, icon});
    return next_answer();
}

bool RecordingDialogs::ask_yes_no(const std::string& text, const std::string& title) {
    calls.push_back({Kind::YesNo, text, title, platform::MessageIcon::None});
    return next_answer();
}

void RecordingDialogs::show_message(const std::string& text, const std::string& title) {
    calls.push_back({Kind::Message, text, title, platform::MessageIcon::None});
}

int RecordingDialogs::ask_choice(const std::string& text, const std::string& title,
                                 const std::vector<std::string>& buttons) {
    calls.push_back({Kind::Choice, text, title, platform::MessageIcon::None});
    // Only Choice calls add to offered, so the nth Choice entry in calls has its buttons at
    // offered[n].
    offered.push_back(buttons);
    // With no scripted choice left, the answer is -1, as if the box were closed.
    if (choices_.empty()) return -1;
    const int choice = choices_.front();
    choices_.pop_front();
    return choice;
}

bool RecordingDialogs::copy_text(const std::string& text) {
    copied.push_back(text);
    // Copying always succeeds, and copied keeps each text in order.
    return true;
}

bool FakeLauncher::start(const std::string& program, const std::vector<std::string>& arguments,
                         platform::WindowStyle style) {
    starts.push_back({program, arguments, style});
    // The one succeed flag governs both start and open.
    return succeed;
}

bool FakeLauncher::open(const std::string& target) {
    opened.push_back(target);
    return succeed;
}

void FakeFileSystem::add_file(const std::filesystem::path& path, std::string content,
                              std::optional<Clock::time_point> modified) {
    // Keys are lexically normalized, so "/data/./units.txt" and "/data/units.txt" are the same
    // file. Adding an existing path replaces its content and time.
    files_[path.lexically_normal()] = File{std::move(content), modified};
}

void FakeFileSystem::remove_file(const std::filesystem::path& path) { files_.erase(path.lexically_normal()); }

bool FakeFileSystem::exists(const std::filesystem::path& path) const {
    return files_.contains(path.lexically_normal());
}

std::optional<FakeFileSystem::Clock::time_point> FakeFileSystem::modification_time(
    const std::filesystem::path& path) const {
    const auto it = files_.find(path.lexically_normal());
    // A file added without a time also gives nullopt, so only exists separates it from a missing
    // one.
    if (it == files_.end()) return std::nullopt;
    return it->second.modified;
}

std::optional<std::string> FakeFileSystem::read_file(const std::filesystem::path& path) const {
    // Every attempt is logged before any check, failing ones included; reads is mutable so this
    // const method can record.
    reads.push_back(path);
    // unreadable is compared with the path exactly as passed, without normalizing it.
    if (unreadable && *unreadable == path) return std::nullopt;
    const auto it = files_.find(path.lexically_normal());
    if (it == files_.end()) return std::nullopt;
    return it->second.content;
}

std::optional<std::filesystem::path> FakeFileSystem::find_ignoring_case(const std::filesystem::path& folder,
                                                                        std::string_view name) const {
    // Through a child path, so "data" and "data/" name the same folder.
    const std::filesystem::path wanted_folder = (folder / "x").lexically_normal().parent_path();
    std::optional<std::filesystem::path> best;
    for (const auto& [path, file] : files_) {
        // Only files directly in the folder count; files in its subfolders have another parent.
        if (path.parent_path() != wanted_folder) continue;
        const std::string file_name = path.filename().string();
        // An exact match returns at once, even when a case-insensitive one came earlier. Example:
        // with "Currency.txt" and "currency.txt" stored, "currency.txt" first sets best to
        // "Currency.txt", since 'C' sorts before 'c', then returns the exact file.
        if (file_name == name) return path;
        // The map is in name order, so the first match is the one to keep.
        if (!best && engine::EqualIgnoringCase(file_name, name)) best = path;
    }
    return best;
}

bool FakeFileSystem::create_folders(const std::filesystem::path& folder, std::string& error) {
    // The walk goes from the folder up to "/", whose parent is itself, or to an empty relative
    // root. If the folder or any ancestor is a stored file, creation fails; with /data/units.txt
    // stored, /data/units.txt/sub fails.
    for (std::filesystem::path p = folder.lexically_normal(); !p.empty() && p != p.parent_path(); p = p.parent_path()) {
        if (files_.contains(p)) {
            error = "cannot create " + folder.string() + ": Not a directory";
            return false;
        }
    }
    // No folder is stored: exists still reports false for it.
    folders_made.push_back(folder);
    return true;
}

bool FakeFileSystem::replace_files(std::span<const Replacement> replacements, std::string& error) {
    if (refuse_writes) {
        error = *refuse_writes;
        return false;
    }
    // Each path is created or overwritten and stamped with now_, which is the clock's epoch until
    // set_now. A later duplicate in the span wins.
    for (const Replacement& r : replacements) files_[r.path.lexically_normal()] = File{r.bytes, now_};
    return true;
}

bool FakeFileSystem::append_locked(const std::filesystem::path& path, const AppendText& text, std::string& error) {
    if (refuse_writes) {
        error = *refuse_writes;
        return false;
    }
    // operator[] creates an empty entry for a missing path, so appending to a new path makes the
    // file.
    File& file = files_[path.lexically_normal()];
    // The callback learns whether the file is empty and sees at most its first 127 bytes. Whatever
    // it returns is appended.
    file.content += text(file.content.empty(), std::string_view(file.content).substr(0, 127));
    file.modified = now_;
    return true;
}

PropertyLog::PropertyLog(platform::Control& control)
    : subscription_(control.observe([this](platform::Property p) { changes.push_back(p); })) {}

int PropertyLog::count(platform::Property property) const {
    return static_cast<int>(std::count(changes.begin(), changes.end(), property));
}

}  // namespace velmora::test
