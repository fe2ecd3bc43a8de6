#pragma once
// The start-up steps as --report prints them, shared by the start-up probe and its
// bare-window floor so that the two print the same columns: milliseconds since the process
// entered main, and the minor page faults so far (each a first touch of a 4 KiB page, and
// fresh memory is dear on a virtual machine).
#include <QElapsedTimer>

#include <cstdio>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#endif

namespace bench {

inline long PageFaults()
{
#if defined(Q_OS_UNIX)
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
#else
    return 0;
#endif
}

// Made first thing in main; print() writes one line on stderr.
class StepReport {
public:
    StepReport() { clock_.start(); }

    void print(const char *step) const
    {
        std::fprintf(stderr, "%-32s %8.1f ms %6ld page faults\n", step,
                     static_cast<double>(clock_.nsecsElapsed()) / 1e6, PageFaults());
    }

private:
    QElapsedTimer clock_;
};

} // namespace bench
