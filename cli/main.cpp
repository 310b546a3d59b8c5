// clipvane-cli: converts files for Apple's portable players without the GUI, with the
// same engine, profile catalogue, options cascade, source inspection and batch run.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

extern "C" {
#include <libavutil/log.h>
}

#include "app_settings.h"
#include "batch_driver.h"
#include "check_command.h"
#include "list_command.h"
#include "cli_options.h"
#include "cli_output.h"
#include "cli_questions.h"
#include "cli_version.h"
#include "engine.h"
#include "engine_threads.h"
#include "local_path.h"
#include "output_options_model.h"
#include "profile_store.h"
#include "stop_request.h"
#include "string_table.h"
#include "ui_language.h"

namespace {

// The catalogue's complaint (string 133 or 4301, with the file) goes to the standard
// error. A missing file leaves the built-in options, as in the GUI; a damaged one stops
// a conversion, which could otherwise start from whatever part of it was read.
class CliProfileMessages final : public ProfileMessages {
public:
    void show_message(int, const QString& text) override {
        print_error(QStringLiteral("clipvane-cli: %1").arg(text));
        shown = true;
    }
    bool shown = false;
};

// The C library runs this right after the libraries are loaded, before their own
// initialisers (Qt's, FFmpeg's, GStreamer's and theirs, a noticeable part of the start
// on a busy machine): from then on an interrupt, and one the launcher held while the
// libraries loaded, is a stop request.
void install_before_libraries(int, char**, char**) {
    install_stop_handlers();
}
using ProgramInitialiser = void (*)(int, char**, char**);
[[gnu::section(".preinit_array"), gnu::used]] const ProgramInitialiser kInstallBeforeLibraries =
    install_before_libraries;

// The command line as the system gave it: a file name that is not UTF-8 keeps its bytes.
QStringList arguments_of(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << local_path::FromBytes(QByteArray(argv[i]));
    return arguments;
}

// Whether the options pane ever saved its options. Only then are they read: reading
// them also settles the pane's output folder, which would create the user's video
// folder for a command line that never uses it.
bool options_pane_saved() {
    app_settings::Store store;
    using namespace app_settings;
    for (const char* key :
         {kDeviceType, kProfile, kFormat, kVideoCodec, kVideoBitrate, kAudioCodec, kAudioBitrate, kSampleRate}) {
        if (store->contains(QString::fromLatin1(key))) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    install_stop_handlers();
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromLatin1(app_settings::kOrganization));
    QCoreApplication::setApplicationName(QString::fromLatin1(app_settings::kApplication));
    // The messages speak the user's language, from the same translations as the desktop's.
    if (const ui_language::Choice language = ui_language::Install(); !language.unusable_language_file.isEmpty())
        print_error(QStringLiteral("clipvane-cli: %1")
                        .arg(ui_language::UnusableLanguageFileMessage(language.unusable_language_file)));

    if (argc > 1 && QByteArray(argv[1]) == "check") return run_check_command(arguments_of(argc, argv));
    if (argc > 1 && QByteArray(argv[1]) == "list") return run_list_command(arguments_of(argc, argv));

    const int cores = DefaultEngineThreads();
    // QCoreApplication has taken its own options out of argv.
    CliParse parse = parse_cli_arguments(arguments_of(argc, argv), local_path::CurrentFolder(), cores);
    if (!parse.ok) {
        print_error(QStringLiteral("clipvane-cli: %1").arg(parse.error));
        print_error(QStringLiteral("Try 'clipvane-cli --help'."));
        return kExitUsage;
    }
    CliOptions& options = parse.options;
    set_cli_verbosity(options.verbosity, options.progress == CliOptions::ProgressForm::Json);
    if (options.command == CliOptions::Command::Help) {
        std::fputs(cli_usage().toLocal8Bit().constData(), stdout);
        return kExitConverted;
    }
    if (options.command == CliOptions::Command::Version) {
        print_output(cli_version_text());
        return kExitConverted;
    }

    CliProfileMessages messages;
    CProfileStore store(messages);
    if (options.command == CliOptions::Command::Profiles) return run_profiles(store, !messages.shown, options.json);

    if (options.command == CliOptions::Command::Convert && store.problem() == CProfileStore::LoadProblem::Damaged)
        return kExitUsage;

    OutputOptionsModel model(store);
    if (options_pane_saved()) {
        for (const OutputOptionsModel::SettingFallback& fallback : model.restore_settings())
            print_error(QStringLiteral("clipvane-cli: %1").arg(fallback.text()));
    }
    if (const QString problem = resolve_output_settings(options, model); !problem.isEmpty()) {
        print_error(QStringLiteral("clipvane-cli: %1").arg(problem));
        return kExitUsage;
    }
    for (const QString& warning : options.warnings) print_error(QStringLiteral("clipvane-cli: %1").arg(warning));
    if (options.command == CliOptions::Command::Convert) {
        bool created = false;
        if (const QString problem = output_location_problem(options, &created); !problem.isEmpty()) {
            print_error(QStringLiteral("clipvane-cli: %1").arg(problem));
            return kExitUsage;
        }
        if (created) {
            const QString folder = options.join_output.isEmpty() ? options.settings.output_folder
                                                                 : QFileInfo(options.join_output).absolutePath();
            print_note(clipvane_string(strings::kOutputFolderCreated).arg(folder));
        }
    }

    engine_init();
    // --verbose: the engine's and the libraries' log, each encoder's options, the filters.
    if (options.verbosity == CliOptions::Verbosity::Verbose) engine_set_log_echo(AV_LOG_VERBOSE);
    const int exit_code = options.command == CliOptions::Command::Probe ? run_probe(options) : run_convert(options);
    engine_shutdown();
    return exit_code;
}
