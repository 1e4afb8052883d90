#pragma once

#include <stdexcept>
#include <string>

namespace jurix {

// A judge file that cannot be taken: not of the kind it claims, broken, or without judges. It
// carries the German text the user reads (UTF-8); nothing of the file has reached the table.
class JudgeFileRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace jurix
