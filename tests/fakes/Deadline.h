#pragma once

#include <QByteArray>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace linetally::test {

// Ends the test process, saying what did not return, when what it guards has not returned
// within `seconds`: a call that waits for good (an opening of a FIFO) fails its test instead
// of keeping it waiting. One at a time.
class Deadline {
public:
    explicit Deadline(const QByteArray& what, unsigned seconds = 30) {
        const size_t length = std::min(size_t(what.size()), sizeof s_what - 2);
        std::memcpy(s_what, what.constData(), length);
        s_what[length] = '\n';
        s_length = length + 1;
        std::signal(SIGALRM, &Expired);
        ::alarm(seconds);
    }
    ~Deadline() { ::alarm(0); }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

private:
    static void Expired(int) {
        static const char prefix[] = "FAIL! waits for good: ";
        [[maybe_unused]] ssize_t written = ::write(STDERR_FILENO, prefix, sizeof prefix - 1);
        written = ::write(STDERR_FILENO, s_what, s_length);
        ::_exit(1);
    }
    static inline char s_what[256] = {};
    static inline size_t s_length = 0;
};

} // namespace linetally::test
