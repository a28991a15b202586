#pragma once

#include <stdexcept>

// An arithmetic failure, reported to the user with what() as the message. The FPU traps
// stay masked; every such failure is found by an explicit check and thrown as this.
class TMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static TMathError InvalidOperation() { return TMathError("Invalid floating point operation"); }
    static TMathError Overflow() { return TMathError("Floating point overflow"); }
    static TMathError DivisionByZero() { return TMathError("Floating point division by zero"); }
};
