#pragma once

// A failed precondition never stops the program. It writes one error line that names the place,
// and the operation gives its failure value.

namespace common {

/// A place in the source. As a default argument, `Place::here()` is the place of the call.
struct Place {
    const char* file;
    const char* function;
    int line;

    static constexpr Place here(const char* file = __builtin_FILE(),
                                const char* function = __builtin_FUNCTION(), int line = __builtin_LINE()) {
        return {file, function, line};
    }
};

/// Writes the assertion line, "<file> function:<function> line:<line>".
void assertionFailed(Place place = Place::here());

/// Returns whether `condition` holds, and writes the assertion line when it does not:
/// `if (!verify(core)) return false;`
template <class Condition>
bool verify(const Condition& condition, Place place = Place::here()) {
    if (condition) return true;
    assertionFailed(place);
    return false;
}

}  // namespace common
