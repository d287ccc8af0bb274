/*
 * Gives the store's tests scratch folders, whole-file reads and writes, and a child process that
 * plays deals. A Player forks and runs the program with its standard output on a pipe; ReadLine
 * cuts that stream into lines through a buffer kept between calls, and ReadRest repeats it to the
 * end. Wait collects the child and turns its end into one number. Drain a running player with
 * ReadRest before Wait: a child blocked on a full pipe does not exit, and Wait would not return.
 */
#include "StoreSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace quorvel::test {

namespace {

constexpr uid_t Nobody = 65534;

} // namespace

TempFolder::TempFolder() {
    path_ = testing::TempDir() + "quorvel-store-XXXXXX";
    if (mkdtemp(path_.data()) == nullptr) {
        ADD_FAILURE() << "mkdtemp";
    }
    chmod(path_.c_str(), 0755);
}

TempFolder::~TempFolder() {
    QDirIterator folders(QString::fromStdString(path_), QDir::Dirs | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    // Removing an entry needs write permission on the folder holding it, so a folder a test set to
    // 0555 is opened up again first.
    while (folders.hasNext()) {
        chmod(folders.next().toLocal8Bit().constData(), 0755);
    }
    QDir(QString::fromStdString(path_)).removeRecursively();
}

// An empty file gives an empty string; nullopt means the file could not be opened.
std::optional<std::string> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

Player::Player(const std::vector<std::string>& args, bool asNobody) {
    std::vector<char*> argv;
    static const std::string binary = QUORVEL_STORE_PLAYER;
    argv.push_back(const_cast<char*>(binary.c_str()));
    for (const auto& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        ADD_FAILURE() << "pipe";
        return;
    }
    const bool drop = asNobody && geteuid() == 0;
    // Opened while still root: nobody may not reach the build tree (a clone
    // in /root, say), yet may run the program once it is open.
    const int program = open(binary.c_str(), O_RDONLY | O_CLOEXEC);
    if (program < 0) {
        ADD_FAILURE() << "cannot open " << binary;
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        // A root that cannot drop (fakeroot) is no real root: the folder's
        // permissions hold for it anyway.
        if (drop && setgid(Nobody) == 0) {
            // The group is changed first, since after setuid the process may no longer change it.
            [[maybe_unused]] const int dropped = setuid(Nobody);
        }
        fexecve(program, argv.data(), environ);
        // Reached only if fexecve fails; _exit skips the exit handlers and stdio buffers copied
        // from the tests' process.
        _exit(127);
    }
    close(program);
    // While the parent held this write end, read would not report the end of output after the
    // child exits.
    close(pipeEnds[1]);
    out_ = pipeEnds[0];
}

Player::~Player() {
    if (pid_ > 0 && status_ == -1) {
        Kill();
        Wait();
    }
    if (out_ >= 0) {
        close(out_);
    }
}

std::optional<std::string> Player::ReadLine() {
    for (;;) {
        const auto end = buffer_.find('\n');
        if (end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            return line;
        }
        // One read may bring several lines or part of one: from "kept 5 0\nkep" the first line is
        // returned and "kep" waits in the buffer.
        char chunk[4096];
        const ssize_t got = read(out_, chunk, sizeof chunk);
        if (got <= 0) {
            return std::nullopt;
        }
        buffer_.append(chunk, static_cast<std::size_t>(got));
    }
}

std::vector<std::string> Player::ReadRest() {
    std::vector<std::string> lines;
    while (auto line = ReadLine()) {
        lines.push_back(*line);
    }
    return lines;
}

int Player::Wait() {
    if (status_ != -1 || pid_ <= 0) {
        return status_;
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    // Exit code 1 gives 1, death by SIGKILL gives -9.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return status_;
}

void Player::Kill() {
    // With a pid of -1, kill would signal every process it may reach.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
    }
}

} // namespace quorvel::test
