// Clang 19 reports a deprecated call inside the stable sort of libstdc++ 12. Read first, this hides that one alone.
#pragma once

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <algorithm>
#pragma GCC diagnostic pop
