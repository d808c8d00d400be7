#pragma once
// Another program holding a folder's advisory lock (flock, exclusive): a child process that takes
// the lock and keeps it until released or until `limit` has passed, so that a test can see what
// the program does while it waits for the folder.

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

namespace testsupport {

class ForeignFolderLock {
public:
    // Returns once the holder has the lock; `held()` tells whether it does.
    explicit ForeignFolderLock(const std::filesystem::path& folder,
                               std::chrono::milliseconds limit = std::chrono::seconds(60)) {
        if (::pipe(held_) != 0 || ::pipe(release_) != 0)
            return;
        holder_ = ::fork();
        if (holder_ == 0) {
            const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
                ::_exit(1);
            (void)!::write(held_[1], "h", 1);
            pollfd told{};
            told.fd = release_[0];
            told.events = POLLIN;
            ::poll(&told, 1, static_cast<int>(limit.count()));
            ::_exit(0);
        }
        char said = 0;
        holding_ = holder_ > 0 && ::read(held_[0], &said, 1) == 1;
    }
    ForeignFolderLock(const ForeignFolderLock&) = delete;
    ForeignFolderLock& operator=(const ForeignFolderLock&) = delete;
    ~ForeignFolderLock() { release(); }

    bool held() const { return holding_; }

    // Lets the lock go and waits for the holder; true when the holder ended as it should.
    bool release() {
        if (holder_ <= 0)
            return false;
        (void)!::write(release_[1], "r", 1);
        int status = 0;
        ::waitpid(holder_, &status, 0);
        holder_ = 0;
        for (int fd : {held_[0], held_[1], release_[0], release_[1]})
            ::close(fd);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    int held_[2] = {-1, -1};
    int release_[2] = {-1, -1};
    pid_t holder_ = -1;
    bool holding_ = false;
};

} // namespace testsupport
