// Writes the arguments it was started with to the file named by VELMORA_ARGV_LOG, each
// followed by a NUL byte, so a test can see exactly how a program was started.
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    const char* log = std::getenv("VELMORA_ARGV_LOG");
    if (log == nullptr) return 2;
    const char* partial = std::getenv("VELMORA_ARGV_LOG_PARTIAL");
    // Written under another name first and renamed, so a reader never sees half a log.
    std::FILE* out = std::fopen(partial != nullptr ? partial : log, "wb");
    if (out == nullptr) return 1;
    for (int i = 1; i < argc; ++i) std::fwrite(argv[i], 1, std::strlen(argv[i]) + 1, out);
    if (std::fclose(out) != 0) return 1;
    if (partial != nullptr && std::rename(partial, log) != 0) return 1;
    return 0;
}
