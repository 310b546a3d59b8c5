// clipvane-cli: converts files for Apple's portable players without the GUI, with the
// same engine, job forming and argument builder.
#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <thread>

#include "batch_driver.h"
#include "cli_options.h"
#include "cli_questions.h"
#include "engine.h"
#include "stop_request.h"

int main(int argc, char** argv) {
    install_stop_handlers();
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tandrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Clipvane Pro"));

    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    const CliParse parse = parse_cli_arguments(QCoreApplication::arguments(), QDir::currentPath(), cores);
    if (!parse.ok) {
        print_error(QStringLiteral("clipvane-cli: %1").arg(parse.error));
        print_error(QStringLiteral("Try 'clipvane-cli --help'."));
        return kExitUsage;
    }
    if (parse.options.command == CliOptions::Command::Help) {
        std::fputs(cli_usage().toLocal8Bit().constData(), stdout);
        return kExitConverted;
    }
    if (const QString problem = output_location_problem(parse.options); !problem.isEmpty()) {
        print_error(QStringLiteral("clipvane-cli: %1").arg(problem));
        return kExitUsage;
    }

    engine_init();
    const int exit_code = run_convert(parse.options);
    engine_shutdown();
    return exit_code;
}
