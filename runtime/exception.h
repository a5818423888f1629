// SPDX-License-Identifier: MIT
#pragma once
// The root of the run-time library's failures: each carries its message, which the
// application's error box shows. Plain C++, the message in UTF-8.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// Message() is all of the message, NUL characters included, where what(), a C
// string, ends at the first NUL.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message)
        : std::runtime_error(message), message_(std::make_shared<const std::string>(message)) {}
    std::string_view Message() const noexcept { return *message_; }

private:
    std::shared_ptr<const std::string> message_; // shared: copying the error cannot throw
};
