// The application shell: command line, start-up, the main window's life and shut-down.
#pragma once

int RunApplication(int argc, char** argv);
