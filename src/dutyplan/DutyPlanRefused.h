#pragma once

#include <stdexcept>
#include <string>

namespace jurix {

// A template or a kept plan that cannot be taken, with the German words (UTF-8) that name the
// file and its line. Nothing of it is used, and the file stays as it is.
class DutyPlanRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace jurix
