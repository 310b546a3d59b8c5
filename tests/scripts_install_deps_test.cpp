// The install script runs before every ./clipvane and ./run-tests: on a ready machine
// it must cost one package query and print nothing; on a machine that lacks packages it
// must say what it is doing. The package tools are stand-ins here that record their
// calls, so nothing is installed.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ScriptRun {
    int exit_code = -1;
    QString err;
    QStringList calls;  // one line per stand-in call: tool and arguments
};

void write_tool(const QString& dir, const QString& name, const QString& body, bool recorded = true) {
    QFile file(dir + QLatin1Char('/') + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QString record = recorded ? "echo \"" + name + " $*\" >> \"$CALLS\"\n" : QString();
    file.write(("#!/usr/bin/env bash\n" + record + body + "\n").toUtf8());
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

// Runs scripts/install-deps with dpkg-query reporting every package installed except
// `missing`, as root, with apt-get and localedef recording what they were asked; the
// installed locales are C and, unless german_missing, de_DE.utf8 (looking at them is
// no package query and is not recorded).
ScriptRun run_install(const QString& missing, bool german_missing = false) {
    QTemporaryDir tools;
    const QString calls = tools.filePath(QStringLiteral("calls"));
    write_tool(tools.path(), QStringLiteral("dpkg-query"),
               QStringLiteral("for p in \"${@:3}\"; do [ \"$p\" = \"%1\" ] && continue; "
                              "echo \"$p install ok installed\"; done")
                   .arg(missing));
    write_tool(tools.path(), QStringLiteral("id"), QStringLiteral("echo 0"));
    write_tool(tools.path(), QStringLiteral("locale"),
               german_missing ? QStringLiteral("printf 'C\\nPOSIX\\n'") : QStringLiteral("printf 'C\\nde_DE.utf8\\n'"),
               false);
    write_tool(tools.path(), QStringLiteral("localedef"), QStringLiteral("exit 0"));
    write_tool(tools.path(), QStringLiteral("apt-get"),
               QStringLiteral("[ \"$1\" = install ] && echo \"Get:1 http://deb.debian.org/debian bookworm/main "
                              "amd64 %1 1.0 [10 kB]\" && echo \"Setting up %1 (1.0) ...\"; exit 0")
                   .arg(missing));
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), tools.path() + QStringLiteral(":/usr/bin:/bin"));
    env.insert(QStringLiteral("CALLS"), calls);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral("bash"), {QStringLiteral(CLIPVANE_SOURCE_DIR "/scripts/install-deps")});
    ScriptRun run;
    if (!process.waitForFinished(60000)) return run;
    run.exit_code = process.exitCode();
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    QFile log(calls);
    if (log.open(QIODevice::ReadOnly))
        run.calls = QString::fromLocal8Bit(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return run;
}

TEST(InstallDeps, AReadyMachineCostsOneQueryAndIsSilent) {
    const ScriptRun run = run_install(QString());
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    ASSERT_EQ(run.calls.size(), 1) << run.calls.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(run.calls[0].startsWith(QStringLiteral("dpkg-query -W")));
}

TEST(InstallDeps, AMissingPackageIsInstalledWithProgress) {
    const ScriptRun run = run_install(QStringLiteral("gstreamer1.0-plugins-ugly"));
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("installing 1 missing packages"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Setting up gstreamer1.0-plugins-ugly"))) << run.err.toStdString();
    EXPECT_TRUE(run.calls.filter(QStringLiteral("apt-get install"))
                    .join(QString())
                    .contains(QStringLiteral("gstreamer1.0-plugins-ugly")));
}

// The tests convert under a decimal-comma locale; a machine without it gets it made,
// with nothing else installed.
TEST(InstallDeps, AMissingGermanLocaleIsGenerated) {
    const ScriptRun run = run_install(QString(), true);
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("generating the de_DE.UTF-8 locale"))) << run.err.toStdString();
    EXPECT_EQ(run.calls.filter(QStringLiteral("apt-get")), QStringList());
    EXPECT_EQ(run.calls.filter(QStringLiteral("localedef")),
              QStringList{QStringLiteral("localedef -i de_DE -f UTF-8 de_DE.UTF-8")});
}

}  // namespace
