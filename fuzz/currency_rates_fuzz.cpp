// The rates-file loader on an arbitrary Currency.txt held in memory, then a conversion
// between two of the currencies it listed.
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/context.h"
#include "engine/converter.h"
#include "engine/unit_table.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/result_text.h"
#include "platform/list_box.h"
#include "platform/services.h"
#include "reference/currency_rates.h"
#include "reference/shared_values.h"

using namespace velmora;

namespace {

using Clock = platform::FileSystem::Clock;
// Fixed "now" about thirty years of 365 days past the clock's epoch, so the run never depends on
// the real clock.
const Clock::time_point kNow = Clock::time_point{} + std::chrono::hours(24 * 365 * 30);

// One folder with the rates file (old enough to be warned about) and the caption program.
class OneFileSystem : public platform::FileSystem {
public:
    explicit OneFileSystem(std::string content) : content_(std::move(content)) {}
    bool exists(const std::filesystem::path& path) const override { return known(path); }
    std::optional<Clock::time_point> modification_time(const std::filesystem::path& path) const override {
        if (!known(path)) return std::nullopt;
        // Both known files seem 45 days old, old enough for the loader's age warning to be tested.
        return kNow - std::chrono::hours(24 * 45);
    }
    Clock::time_point now() const override { return kNow; }
    std::optional<std::string> read_file(const std::filesystem::path& path) const override {
        if (path != rates_) return std::nullopt;
        return content_;
    }
    std::optional<std::filesystem::path> find_ignoring_case(const std::filesystem::path& folder,
                                                            std::string_view name) const override {
        // Only the folder "data" exists, and the names must match exactly.
        if (folder != "data") return std::nullopt;
        if (name == "Currency.txt") return rates_;
        if (name == "pelliton.exe") return program_;
        return std::nullopt;
    }
    // Loading never writes.
    bool create_folders(const std::filesystem::path&, std::string& error) override {
        // Each write method fails with this error, so a loader that tries to write sees the
        // failure rather than a change.
        error = "read-only";
        return false;
    }
    bool replace_files(std::span<const Replacement>, std::string& error) override {
        error = "read-only";
        return false;
    }
    bool append_locked(const std::filesystem::path&, const AppendText&, std::string& error) override {
        error = "read-only";
        return false;
    }

private:
    // The only two paths that exist.
    bool known(const std::filesystem::path& path) const { return path == rates_ || path == program_; }
    std::string content_;
    std::filesystem::path rates_ = "data/Currency.txt";
    std::filesystem::path program_ = "data/pelliton.exe";
};

// Says yes or OK to every question and drops messages, so loading never stops for a person.
struct AnsweringDialogs : platform::Dialogs {
    bool ask_ok_cancel(const std::string&, const std::string&, platform::MessageIcon) override { return true; }
    bool ask_yes_no(const std::string&, const std::string&) override { return true; }
    void show_message(const std::string&, const std::string&) override {}
};

// Starts and opens nothing, and reports failure each time.
struct RefusingLauncher : platform::Launcher {
    bool start(const std::string&, const std::vector<std::string>&, platform::WindowStyle) override { return false; }
    bool open(const std::string&) override { return false; }
};

}  // namespace

// Loads the input as the rates file and checks the results. List2 keeps at most kMaxRatePairs
// entries, List4 has as many entries as List2, and each currency slot's factor is finite and not
// negative. With two or more currencies it then converts 1 from the first currency to the last and
// requires number text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::UnitTable table;
    platform::ListBox List2{"List2"};
    platform::ListBox List4{"List4"};
    reference::SharedValues shared;
    OneFileSystem files{std::string(fuzz::as_text(data, size))};
    AnsweringDialogs dialogs;
    RefusingLauncher launcher;

    reference::LoadCurrencyRates(table, List2, List4, shared, files, dialogs, launcher, "data");
    fuzz::require(List2.list_count() <= reference::kMaxRatePairs);
    fuzz::require(List4.list_count() == List2.list_count());
    // Slots are numbered from 1 to kSlotCount inclusive.
    for (int slot = 1; slot <= engine::kSlotCount; ++slot) {
        const double f = table.factor(engine::kCurrencyGroup, slot);
        fuzz::require(std::isfinite(f) && f >= 0);
    }
    (void)reference::RatesCaptionFallback(files, "data");

    // A conversion needs two distinct list entries; with fewer it is skipped.
    if (List2.list_count() >= 2) {
        engine::FixedContext context("Currencies");
        engine::Converter converter(table, context);
        const std::string first = List2.item(0);
        const std::string last = List2.item(List2.list_count() - 1);
        // The context's texts match the arguments of GetResult, as the converter reads them from
        // there.
        context.set_texts("1", first, last);
        fuzz::require(fuzz::is_number_text(converter.GetResult(1.0, first, last)));
    }
    return 0;
}
