#pragma once
// A time limit for a test that could block for ever (an open of a FIFO, a
// read of a device): SIGALRM ends the test program when it runs out. It is
// called off when the object goes, so that a test that returns early (a
// failed ASSERT) cannot leave it to go off in a later test.

#include <unistd.h>

class ScopedAlarm {
public:
    explicit ScopedAlarm(unsigned seconds) { ::alarm(seconds); }
    ~ScopedAlarm() { ::alarm(0); }
    ScopedAlarm(const ScopedAlarm &) = delete;
    ScopedAlarm &operator=(const ScopedAlarm &) = delete;
};
