# CLI11, nlohmann-json and fmt for the web build: header-only Debian packages, whose CMake files name
# /usr/include, where the build machine's C library is too. Only their own header folders are
# given to em++ (through links in the build tree), as the targets padtool links; their packages'
# CMake files then find these targets present and define nothing.
set(folder ${PROJECT_BINARY_DIR}/header-libraries)
file(MAKE_DIRECTORY ${folder})
foreach(package CLI11:CLI:CLI.hpp nlohmann_json:nlohmann:json.hpp)
  string(REPLACE ":" ";" package ${package})
  list(GET package 0 name)
  list(GET package 1 headers)
  list(GET package 2 header)
  find_path(${name}_HEADERS ${headers}/${header} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
            REQUIRED)
  file(CREATE_LINK ${${name}_HEADERS}/${headers} ${folder}/${headers} SYMBOLIC)
  add_library(${name}::${name} INTERFACE IMPORTED)
  set_target_properties(${name}::${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${folder})
  find_path(${name}_DIR ${name}Config.cmake PATHS /usr/share/cmake/${name} /usr/lib/cmake/${name}
            NO_CMAKE_FIND_ROOT_PATH REQUIRED)
endforeach()

# fmt as the header-only library padtool links. Its package's CMake file is the build machine's
# (64-bit, in its multiarch folder) and refuses a 32-bit target, so it is not read here.
find_path(fmt_HEADERS fmt/format.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(CREATE_LINK ${fmt_HEADERS}/fmt ${folder}/fmt SYMBOLIC)
add_library(fmt::fmt-header-only INTERFACE IMPORTED)
set_target_properties(fmt::fmt-header-only PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${folder}
                      INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY=1)

# Eigen, header-only in a folder of its own (/usr/include/eigen3), for the fit of a measured pad.
find_path(Eigen3_HEADERS Eigen/Core PATHS /usr/include/eigen3 NO_CMAKE_FIND_ROOT_PATH REQUIRED)
add_library(Eigen3::Eigen INTERFACE IMPORTED)
set_target_properties(Eigen3::Eigen PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${Eigen3_HEADERS})
