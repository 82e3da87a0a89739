// Program entry: hands the command line to the application shell.
#include "app/application.h"

int main(int argc, char** argv) {
    return RunApplication(argc, argv);
}
