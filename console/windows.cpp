#include "console/windows.hpp"
