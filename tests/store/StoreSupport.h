// Temporary folders, files read whole, and the player run as a process.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorvel::test {

// A folder of its own under the test's temporary folder, open to every user
// (the player may run as nobody); removed with everything in it at the end,
// read-only folders inside included.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

std::optional<std::string> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

// The player (store_player FILE COUNT TAG) as a child process, its standard
// output on a pipe. As nobody: when the tests run as root, who may write
// into any folder, the child drops to the user nobody first.
class Player {
  public:
    Player(const std::vector<std::string>& args, bool asNobody = false);
    ~Player();
    // The next line of its output, without the newline; nullopt at the end.
    std::optional<std::string> ReadLine();
    // Every line up to the end, then its exit code (-signal when killed).
    std::vector<std::string> ReadRest();
    int Wait();
    void Kill();

  private:
    int pid_ = -1;
    int out_ = -1;
    std::string buffer_;
    int status_ = -1;
};

} // namespace quorvel::test
