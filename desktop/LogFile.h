#pragma once

#include <cstdio>

// Keeps the game's log, and whatever the libraries under it print on standard error, in a file in the user's
// state folder, so that the terminal stays quiet. With `verbose` the game's log shows on the terminal too.
class LogFile {
public:
    explicit LogFile(bool verbose);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    // A sentence for the person at the terminal, which the log keeps as well.
    void tell(const char* sentence) const;

private:
    void divertStandardError(int log);

    std::FILE* terminal_ = stderr;
};
