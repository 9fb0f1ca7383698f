// The process's resident memory, from /proc/self/status.
#pragma once

#include <fstream>
#include <string>

namespace bench_support {

inline long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        // Drops the rest of this line, so the next word read is a key.
        status.ignore(1 << 12, '\n');
    }
    // Zero means the file did not open or lacks the key.
    return 0;
}

} // namespace bench_support
