// The process's standard output: the one seam each platform fills.
#ifndef NAME_SEARCH_PLATFORM_STANDARD_OUTPUT_HPP
#define NAME_SEARCH_PLATFORM_STANDARD_OUTPUT_HPP

#include "print.hpp"

namespace platform {

// Each write hands a message of up to message_buffer_size bytes to the OS
// in one call, and writes the rest when the OS takes only part of it or the
// call is interrupted.
output& standard_output() noexcept;

} // namespace platform

#endif
