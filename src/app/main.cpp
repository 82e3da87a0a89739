// Program entry: hands the command line to the application shell.
#include "app/application.h"

#if defined(__SANITIZE_ADDRESS__)
// The D-Bus connection SDL opens at start keeps a read buffer that SDL never gives back, so
// the leak checker of the test build would fail every normal exit over memory that is not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

int main(int argc, char** argv) {
    return RunApplication(argc, argv);
}
