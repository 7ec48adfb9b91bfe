/*
 * Puts the program together: the constructor builds the main window over one unit table and one
 * set of shared values, then the density prompt, the presenter and a single Ports object that
 * answers all five of the window's ports by forwarding to the services, the view's callbacks or
 * the reference and dictionary functions. start() must follow construction, since Form_Load
 * refills the table and the rates are then loaded over it. reload_rates repeats that load and
 * picks Currencies again so the unit lists refill. The data-folder functions pick the first
 * candidate folder holding the unit file.
 */
#include "window/application.h"

#include <filesystem>

#include "dictionary/define_term.h"
#include "dictionary/forgiving_lookup.h"
#include "reference/compared_texts.h"
#include "reference/currency_rates.h"
#include "reference/rates_update.h"
#include "reference/text_files.h"
#include "reference/unit_file.h"

namespace velmora::window {

// The real pieces behind the main window's ports.
class Application::Ports : public DensityPromptPort,
                           public RatesPort,
                           public SearchPort,
                           public TextFilesPort,
                           public DictionaryPort {
public:
    explicit Ports(Application& app) : app_(app) {}

    // Density prompt calls go to prompt_, which the constructor creates before this object, so it
    // is always there.
    void prepare(std::string_view category, platform::Label& status) override {
        app_.prompt_->Prepare(category, status);
    }
    void open(std::string_view caption, std::string_view side_list_category) override {
        app_.prompt_->Open(caption, side_list_category);
    }
    void reset_if_asking_for(reference::PromptKind kind) override { app_.prompt_->reset_if_asking_for(kind); }

    void load(platform::ListBox& List2, platform::ListBox& List4) override {
        const ApplicationServices& s = app_.services_;
        std::function<void()> update_now;
        // Left empty when no view set on_update_rates, so the loader is given no update action.
        if (app_.on_update_rates) update_now = [this] { app_.on_update_rates(); };
        const std::vector<std::string> problems =
            reference::LoadCurrencyRates(app_.table_, List2, List4, app_.shared_, s.files, s.dialogs, s.launcher,
                                         app_.rates_folder(), update_now, app_.data_folder_);
        // One line on the status bar: the first fault, and how many more there are.
        if (!problems.empty() && app_.on_status_note) {
            // Three problems read as "Currency rates: <first> (and 2 more)"; a single one has no
            // count.
            std::string note = "Currency rates: " + problems.front();
            if (problems.size() > 1) note += " (and " + std::to_string(problems.size() - 1) + " more)";
            app_.on_status_note(note);
        }
    }
    std::string caption_fallback() override {
        return reference::RatesCaptionFallback(app_.services_.files, app_.data_folder_);
    }

    // A view's own Find handler takes precedence over the built-in search window.
    void show() override {
        if (app_.on_find_requested)
            app_.on_find_requested();
        else
            app_.show_search();
    }

    void open(TextFile file) override {
        const ApplicationServices& s = app_.services_;
        switch (file) {
            case TextFile::Currency:
                reference::open_rates_file(s.dialogs, s.launcher, s.files, app_.rates_folder());
                break;
            case TextFile::Units: reference::open_units_file(s.dialogs, s.launcher, s.files, app_.data_folder_); break;
            case TextFile::ValidUnits:
                reference::open_valid_units_file(s.dialogs, s.launcher, s.files, app_.data_folder_);
                break;
        }
    }
    void offer_help() override {
        // A view's help handler replaces the question about the help file entirely.
        if (app_.on_help_requested) return app_.on_help_requested();
        const ApplicationServices& s = app_.services_;
        reference::ask_and_open_help(s.dialogs, s.launcher, s.files, app_.data_folder_);
    }
    bool open_corrosion_program() override { return reference::open_corrosion_program(app_.services_.launcher); }

    void fill_term_list(platform::ComboBox& Combo1) override { dictionary::FillTermList(Combo1); }
    void define_term(std::string_view term, platform::TextBox& Text3, platform::Label& Label1) override {
        const dictionary::ForgivingResult found = dictionary::DefineTermForgiving(term, Text3, Label1);
        // A found definition clears the suggestions; otherwise the closest terms are offered.
        if (app_.presenter_)
            app_.presenter_->set_suggestions(found.definition ? std::vector<std::string>{} : found.closest);
        if (app_.on_status_note) app_.on_status_note(dictionary::ForgivingNote(term, found));
    }

private:
    Application& app_;
};

// Order matters here: the prompt needs the main window's Command1 and form, and plug takes the
// same Ports pointer five times, once per port interface, so Ports must exist first.
Application::Application(ApplicationServices services, std::string data_folder, std::string user_data_folder)
    : services_(services), data_folder_(std::move(data_folder)), user_data_folder_(std::move(user_data_folder)) {
    main_ = std::make_unique<Form2>(table_, shared_,
                                    Form2Services{services.dialogs, services.screen, services.process, services.files},
                                    data_folder_);
    prompt_ = std::make_unique<reference::frmDensity>(table_, shared_, main_->Command1, main_->form, services.screen);
    ports_ = std::make_unique<Ports>(*this);
    presenter_ = std::make_unique<Presenter>(*main_, table_, shared_);
    main_->plug({ports_.get(), ports_.get(), ports_.get(), ports_.get(), ports_.get()});
}

Application::~Application() {
    // The close callback captures this, so it is cleared before the members are torn down.
    if (search_) search_->on_closed = nullptr;
}

void Application::start() {
    main_->Form_Load();  // fills the table afresh
    // Must come after Form_Load, which fills the table afresh and would otherwise replace the
    // loaded rates.
    rates_in_use_ = reference::LoadRatesInEffect(table_, {user_data_folder_, data_folder_}, services_.files);
}

std::string Application::rates_folder() const {
    return reference::RatesFolderInEffect({user_data_folder_, data_folder_}, services_.files).string();
}

void Application::reload_rates() {
    rates_in_use_ = reference::LoadRatesInEffect(table_, {user_data_folder_, data_folder_}, services_.files);
    Form2& f = *main_;
    // Only a visible Currencies category needs its lists refilled; otherwise the table update is
    // enough.
    if (f.dictionary_mode() || f.Combo5.text() != reference::kCurrencies) return;
    // Picked again where the user picks: the compact combo fills its own unit combos.
    platform::ListControl& picker = f.compact_layout() ? static_cast<platform::ListControl&>(f.Combo2) : f.List1;
    // Selecting the Currencies item again refills the lists as a user's pick would; if it is
    // absent, nothing is picked.
    for (int i = 0; i < picker.list_count(); ++i) {
        if (picker.item(i) == reference::kCurrencies) {
            picker.set_list_index(i);
            return;
        }
    }
}

void Application::show_search() {
    // search() already treats a closed window as absent, so a closed one falls through and is
    // replaced.
    if (search()) return;  // one instance
    // A closed window is replaced here, never destroyed from its own close: each showing
    // starts empty.
    search_.reset();
    search_.emplace(main_->List1, main_->form);
    search_->on_closed = [this] {
        if (on_search_closing) on_search_closing(*search_);
    };
    if (on_search_opened) on_search_opened(*search_);
}

std::vector<std::string> DataFolderCandidates(const std::string& program_folder) {
    // A program folder "/usr/bin" gives "/usr/share/velmora".
    const std::filesystem::path installed = std::filesystem::path(program_folder).parent_path() / "share" / "velmora";
    return {program_folder, installed.string()};
}

std::optional<std::string> LocateDataFolder(const platform::FileSystem& files, const std::string& program_folder) {
    // folder refers into the temporary vector, so it is moved out rather than copied.
    for (std::string& folder : DataFolderCandidates(program_folder))
        if (files.exists(reference::UnitFilePath(files, folder))) return std::move(folder);
    return std::nullopt;
}

std::string FindDataFolder(const platform::FileSystem& files, const std::string& program_folder) {
    // With no candidate holding the unit file, the program folder is returned anyway.
    return LocateDataFolder(files, program_folder).value_or(program_folder);
}

}  // namespace velmora::window
