// An output that keeps what it is given, and can be told to refuse writes.
#ifndef NAME_SEARCH_TESTS_RECORDING_OUTPUT_HPP
#define NAME_SEARCH_TESTS_RECORDING_OUTPUT_HPP

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print.hpp"

class recording_output final : public platform::output {
public:
    bool write(std::string_view bytes) override
    {
        ++attempts;
        if (attempts > refuse_from)
            return false;
        writes.emplace_back(bytes);
        return true;
    }

    std::string all() const
    {
        std::string joined;
        for (const std::string& piece : writes)
            joined += piece;
        return joined;
    }

    std::vector<std::string> writes; // what was taken, one entry a write
    std::size_t attempts = 0;
    std::size_t refuse_from = std::numeric_limits<std::size_t>::max(); // writes taken before refusing
};

#endif
