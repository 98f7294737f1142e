#pragma once

namespace engine {

// The browser's lasting storage as the file writer sees it: after a file is in
// place, ask for the data folder to be copied there. Natively it only counts, so
// the writer needs nothing else of the engine.
class BrowserStorage {
public:
    // Called after every atomic write or move, so a reload or a closed tab keeps it.
    static void persist();
    // How many copies were asked for so far (natively too, where they do nothing).
    static long requests();
};

} // namespace engine
