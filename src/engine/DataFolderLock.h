#pragma once
#include <filesystem>
#include <string>

namespace engine {

// One running game per data folder. The lock is the operating system's, on a file
// in the folder, so it goes with the process: a game that crashed or was killed
// never blocks the next start. In a web page every tab shares one storage, and
// the page tells the game (before it starts) whether another tab holds it.
class DataFolderLock {
public:
    enum class State {
        Held,  // this process owns the folder until the lock is destroyed
        Taken, // another game (or another tab) is running with it
        Failed // the folder cannot be made or used; problem() says why
    };
    static constexpr const char* kFileName = ".labirinto.lock";

    // Creates the folder when missing and tries once, without waiting. Taken
    // touches nothing: the folder exists already and the lock file is only opened.
    explicit DataFolderLock(std::filesystem::path folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }
    const std::string& problem() const { return problem_; }
    const std::filesystem::path& folder() const { return folder_; }
    // True when Taken means another tab of the same page rather than another process.
    static bool sharedByTabs();

    // Removes what killed writes left in the folder; only while Held. Returns how many.
    size_t removeLeftovers() const;

private:
    std::filesystem::path folder_;
    State state_ = State::Failed;
    std::string problem_;
    int fd_ = -1;
};

} // namespace engine
