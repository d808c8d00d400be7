// The program Kelvarin: starts the application shell.

#include "app/shell/program.h"

int main(int argc, char** argv) {
    return kelvarin::shell::runProgram(argc, argv);
}
