#include "control/program.hpp"

int main() { return 0; }
