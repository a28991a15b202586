#pragma once

#include <stdexcept>

// The kinds of arithmetic failure the core reports. What the user reads for each, in the
// user's language, is ui/'s to say (ErrorMessage).
enum class TMathErrorKind { InvalidOperation, Overflow, DivisionByZero };

// An arithmetic failure. The arithmetic never traps; every such failure is found by an explicit
// check and thrown as this. what() names the kind in English, for programs without Qt.
class TMathError : public std::runtime_error {
public:
    explicit TMathError(TMathErrorKind kind)
        : std::runtime_error(kNames[static_cast<int>(kind)]), m_kind(kind) {}

    TMathErrorKind Kind() const { return m_kind; }

    static TMathError InvalidOperation() { return TMathError(TMathErrorKind::InvalidOperation); }
    static TMathError Overflow() { return TMathError(TMathErrorKind::Overflow); }
    static TMathError DivisionByZero() { return TMathError(TMathErrorKind::DivisionByZero); }

private:
    // By TMathErrorKind.
    static constexpr const char* kNames[] = {"Invalid floating point operation",
                                             "Floating point overflow",
                                             "Floating point division by zero"};

    TMathErrorKind m_kind;
};
