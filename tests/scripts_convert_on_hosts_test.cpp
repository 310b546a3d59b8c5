// scripts/convert-on-hosts for real: GNU parallel hands one file per job over ssh to
// this machine, through an ssh server the test starts on its own (a loopback port, a
// host key, an authorised key and both configurations in a temporary folder; never the
// user's ~/.ssh). Names with spaces, quotes and accents arrive whole, the folder
// structure is kept, and after an output is lost the same command converts only it.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli_run.h"
#include "media_fixtures.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

const QString kSshd = QStringLiteral("/usr/sbin/sshd");

// A loopback port nobody listens on right now.
int free_port() {
    const int socket_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    if (::bind(socket_fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
        ::getsockname(socket_fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    ::close(socket_fd);
    return port;
}

bool write_file(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(text.toUtf8());
    return true;
}

QString read_file(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// An ssh server for "localhost" that lets only this test's key in, as the user the
// test runs as. As root the server needs its privilege separation folder, which the
// system's own service makes when it starts; the test makes it (and removes it again)
// when it is missing.
class TestSshServer {
public:
    // Empty when the server runs; else why it cannot.
    QString Start() {
        for (const char* tool : {"parallel", "ssh", "ssh-keygen"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                return QStringLiteral("%1 is not installed (scripts/install-deps)").arg(tool);
        }
        if (!QFileInfo(kSshd).isExecutable()) return QStringLiteral("sshd is not installed (openssh-server)");
        if (!folder_.isValid()) return QStringLiteral("no temporary folder");
        const QString dir = folder_.path();
        for (const char* key : {"host_key", "id"}) {
            if (fixtures::run(QStringLiteral("ssh-keygen"), {"-q", "-t", "ed25519", "-N", "", "-f", dir + "/" + key}) !=
                0)
                return QStringLiteral("ssh-keygen failed");
        }
        QFile::copy(dir + "/id.pub", dir + "/authorized_keys");
        if (::geteuid() == 0 && !QFileInfo::exists(QStringLiteral("/run/sshd"))) {
            if (::mkdir("/run/sshd", 0755) != 0) return QStringLiteral("cannot make /run/sshd");
            made_privsep_folder_ = true;
        }
        const int port = free_port();
        write_file(dir + "/sshd_config",
                   QStringLiteral("Port %1\nListenAddress 127.0.0.1\nHostKey %2/host_key\n"
                                  "PidFile %2/sshd.pid\nAuthorizedKeysFile %2/authorized_keys\n"
                                  "PasswordAuthentication no\nKbdInteractiveAuthentication no\n"
                                  "UsePAM no\nStrictModes no\nPermitRootLogin prohibit-password\n")
                       .arg(port)
                       .arg(dir));
        write_file(dir + "/known_hosts",
                   QStringLiteral("[127.0.0.1]:%1 %2").arg(port).arg(read_file(dir + "/host_key.pub")));
        QString config = QStringLiteral(
                             "Host localhost\n  HostName 127.0.0.1\n  Port %1\n  IdentityFile %2/id\n"
                             "  IdentitiesOnly yes\n  UserKnownHostsFile %2/known_hosts\n"
                             "  GlobalKnownHostsFile /dev/null\n  StrictHostKeyChecking yes\n"
                             "  BatchMode yes\n  LogLevel ERROR\n")
                             .arg(port)
                             .arg(dir);
        write_file(dir + "/ssh_config", config);

        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.start(kSshd, {"-D", "-e", "-f", dir + "/sshd_config"});
        if (!server_.waitForStarted()) return QStringLiteral("sshd does not start");
        for (int attempt = 0; attempt < 50; ++attempt) {
            if (server_.state() != QProcess::Running)
                return QStringLiteral("sshd ended: ") + QString::fromLocal8Bit(server_.readAll()).trimmed();
            if (fixtures::run(QStringLiteral("ssh"), {"-F", ssh_config(), "localhost", "true"}) == 0) return QString();
            QThread::msleep(100);
        }
        return QStringLiteral("no login through sshd: ") + QString::fromLocal8Bit(server_.readAll()).trimmed();
    }

    ~TestSshServer() {
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            if (!server_.waitForFinished(5000)) server_.kill();
            server_.waitForFinished();
        }
        if (made_privsep_folder_) ::rmdir("/run/sshd");
    }

    QString ssh_config() const { return folder_.path() + "/ssh_config"; }

private:
    QTemporaryDir folder_;
    QProcess server_;
    bool made_privsep_folder_ = false;
};

QStringList files_below(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The results of the jobs' --progress json "end" events, sorted: the jobs run side by side.
QStringList results(const QString& out) {
    QStringList found;
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QJsonObject event = QJsonDocument::fromJson(line.toUtf8()).object();
        if (event["event"].toString() == QLatin1String("end"))
            found << event["result"].toString() + " " + QFileInfo(event["source"].toString()).fileName();
    }
    found.sort();
    return found;
}

TEST(ConvertOnHosts, ParallelOverSshConvertsOnlyWhatIsMissing) {
    TestSshServer server;
    if (const QString why = server.Start(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();

    const QString library = fixtures::fresh_folder(QStringLiteral("hosts_library"));
    const QString deep = library + "/Season 'one' \"A\"";
    ASSERT_TRUE(QDir().mkpath(deep));
    fixtures::clip(library + "/top level.mkv", 1.0, 160, 120, 25);
    fixtures::clip(deep + "/épisode 2 $(false);.mkv", 1.0, 160, 120, 25);
    fixtures::clip(deep + "/episode 10.mkv", 1.0, 160, 120, 25);
    const QString out = fixtures::fresh_folder(QStringLiteral("hosts_out")) + "/library";

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CLIPVANE_CLI"), fixtures::cli_program());
    run.setProcessEnvironment(environment);
    // The jobs read the test's settings folder, not the user's; a sanitizer build's jobs
    // get the sanitizer's options (its suppressions) as the test has them.
    QStringList arguments{"--ssh", "ssh -F " + server.ssh_config(), "--env", "XDG_CONFIG_HOME"};
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"})
        if (environment.contains(QLatin1String(name))) arguments << "--env" << QLatin1String(name);
    arguments << library << out << "2/localhost" << "--" << "--progress" << "json";
    const auto convert = [&] {
        run.start(QStringLiteral(CLIPVANE_SOURCE_DIR "/scripts/convert-on-hosts"), arguments);
        EXPECT_TRUE(run.waitForFinished(300000));
        const QString err = QString::fromLocal8Bit(run.readAllStandardError());
        EXPECT_EQ(run.exitCode(), 0) << err.toStdString();
        return QString::fromUtf8(run.readAllStandardOutput());
    };

    const QStringList outputs{"Season 'one' \"A\"/episode 10.mp4", "Season 'one' \"A\"/épisode 2 $(false);.mp4",
                              "top level.mp4"};
    EXPECT_EQ(results(convert()), (QStringList{"converted episode 10.mkv", "converted top level.mkv",
                                               "converted épisode 2 $(false);.mkv"}));
    ASSERT_EQ(files_below(out), outputs);
    const QJsonObject video = fixtures::stream(fixtures::probe(out + "/" + outputs[1]), QStringLiteral("video"));
    EXPECT_EQ(video["width"].toInt(), 320);
    EXPECT_NEAR(video["duration"].toString().toDouble(), 1.0, 0.2);

    // A host lost with its output: the run again does that file alone.
    struct stat kept_before {};
    ASSERT_EQ(::stat(QFile::encodeName(out + "/" + outputs[2]).constData(), &kept_before), 0);
    ASSERT_TRUE(QFile::remove(out + "/" + outputs[1]));
    EXPECT_EQ(results(convert()),
              (QStringList{"converted épisode 2 $(false);.mkv", "skipped episode 10.mkv", "skipped top level.mkv"}));
    EXPECT_EQ(files_below(out), outputs);
    struct stat kept_after {};
    ASSERT_EQ(::stat(QFile::encodeName(out + "/" + outputs[2]).constData(), &kept_after), 0);
    EXPECT_EQ(kept_after.st_ino, kept_before.st_ino);
    EXPECT_EQ(kept_after.st_mtim.tv_nsec, kept_before.st_mtim.tv_nsec);
    EXPECT_EQ(kept_after.st_mtim.tv_sec, kept_before.st_mtim.tv_sec);
}

}  // namespace
