// peak-memory RESULT COMMAND [ARGS...]: runs COMMAND, its standard streams
// the caller's, and writes "<exit status> <peak resident set in kB>" to the
// file RESULT (a status of 128 + N for a command ended by signal N). For the
// tests that bound what the host program takes (RunBoundedInput.cmake).
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: peak-memory RESULT COMMAND [ARGS...]\n");
        return 2;
    }
    const pid_t child = fork();
    if (child == -1) return 2;
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return 2;
    const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::FILE* result = std::fopen(argv[1], "w");
    if (result == nullptr) return 2;
    std::fprintf(result, "%d %ld\n", exitStatus, usage.ru_maxrss); // ru_maxrss: kB on Linux
    return std::fclose(result) == 0 ? 0 : 2;
}
