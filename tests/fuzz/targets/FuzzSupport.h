#pragma once
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <string>

// What every fuzz target shares: the program's start-up for one process (a Qt application,
// offscreen; messages answered at once, a password question with kSeedPassword; no pauses in
// the auto-fill client) and the input as bytes.
namespace fuzzsupport {

// The password of the password-protected seed returns, the answer to every
// password question.
constexpr const char* kSeedPassword = "fuzz";

void startProgram(int* argc, char*** argv);

// A finding that is no crash (an input that breaks a promise of the parser):
// reported with the input's target and stopped, so that the fuzzer keeps the
// input.
[[noreturn]] void broken(const char* target, const char* what);

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size));
}

inline std::string text(const uint8_t* data, size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

} // namespace fuzzsupport

// The entry points libFuzzer calls (and the seed replayer, when built without
// libFuzzer).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
