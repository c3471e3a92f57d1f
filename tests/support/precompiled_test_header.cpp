// The program that compiles the test programs' precompiled header (padcalc_test_header,
// tests/CMakeLists.txt): GoogleTest and support/extended_expectations.hpp, which the build puts
// before this file as it does before every test file. It has no tests and never runs.
