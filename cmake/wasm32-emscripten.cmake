# The web build: the engine and padtool compiled to WebAssembly with Debian's emscripten (em++),
# run under Node.js. scripts/wasm-build.sh uses this file; see there for what em++ needs.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# C++ exceptions are caught (command-line parsing reports errors by them); the module carries
# its WebAssembly inside (-sSINGLE_FILE), since a Node.js with fetch cannot load a .wasm by path;
# files are the machine's own (-sNODERAWFS), and the exit status is main's.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-fexceptions -sSINGLE_FILE=1 -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1")
